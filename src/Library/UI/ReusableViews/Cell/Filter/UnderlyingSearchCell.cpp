/*
 * Builds the search field with its drop-down list and acts as the field's delegate. Beginning to
 * edit opens the list with every title, each edit filters it, and the end of editing commits the
 * text to the view model. The current item held there decides what the field shows outside
 * editing, so typed text lasts only until the commit. The view model is held weakly and locked for
 * each use; without one the list shows no titles and the field goes blank.
 */
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/DropDownList.h"
#include "Platform/Widgets/ImageView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/TextField.h"

#include <L10n.h>

#include <QPointer>

#include <algorithm>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

constexpr qreal kFieldInset = 16;
constexpr qreal kFieldGap = 10;
constexpr qreal kFieldHeight = 45;

// Serves both as the entry shown for no match and as the text the selection action compares
// against, so both must take it from here.
QString noResultsText()
{
    return L10n::filterUnderlyingsNoResults();
}

} // namespace

UnderlyingSearchCell::UnderlyingSearchCell(QWidget* parent)
    : FilterCardCell(parent)
{
    setTitle(L10n::filterUnderlyingTitle());

    // On the card, whose edges are the row's: 16 points inside the row's sides, 10 below the
    // title.
    textField_ = new ui::TextField(containerView());
    textField_->setFont(brandFont(15, BrandFontWeight::light));
    textField_->setTextColor(Qt::black);
    textField_->setBackgroundColor(colorFromHex(QStringLiteral("#fcfcfc")));
    textField_->setBorder(1, colorFromHex(QStringLiteral("#e5e5e5")));
    textField_->setClearButtonMode(ui::TextField::ClearButtonMode::always);
    textField_->setReturnKeyType(ui::TextField::ReturnKeyType::done);
    // A blank left view, 18 wide and as tall as the field, keeps the text away from the border.
    auto* inset = new QWidget();
    inset->setFixedSize(18, 45);
    textField_->setLeftView(inset);
    auto* searchImage = new QWidget();
    searchImage->setFixedSize(32, 32);
    // The 16 by 16 image sits at the left of its 32 by 32 holder, which leaves 16 free at its
    // right, 8.5 above and 7.5 below.
    auto* image = new ui::ImageView(QStringLiteral("searchSmall"), searchImage);
    Layout::equal(image, A::left, 0);
    Layout::equal(image, A::top, 8.5);
    Layout::equal(image, A::width, 16);
    Layout::equal(image, A::height, 16);
    image->show();
    textField_->setRightView(searchImage);
    textField_->setDelegate(this);
    Layout::equal(textField_, A::left, containerView(), A::left, kFieldInset);
    Layout::equal(textField_, A::right, containerView(), A::right, -kFieldInset);
    Layout::equal(textField_, A::top, titleLabel(), A::bottom, kFieldGap);
    Layout::equal(textField_, A::height, kFieldHeight);
    textField_->show();

    suggestionsList_ = new ui::DropDownList(textField_);
    suggestionsList_->setTextFont(brandFont(13, BrandFontWeight::light));
    suggestionsList_->setTextColor(colorFromHex(QStringLiteral("#141e55")));
    suggestionsList_->setBackgroundColor(Qt::white);
    suggestionsList_->setDismissesAutomatically(true);
    // Moves the list down by the field's height, so that it opens under the field instead of over
    // it.
    suggestionsList_->setBottomOffset(QPoint(0, int(kFieldHeight)));
    // The guarded pointer covers a list that outlives the cell. The no-results entry is only a
    // notice, so choosing it changes nothing.
    suggestionsList_->setSelectionAction([cell = QPointer<UnderlyingSearchCell>(this)](int, const QString& entry) {
        if (!cell || entry == noResultsText()) {
            return;
        }
        cell->textField_->setText(entry);
        // Ending the editing is what commits the entry, through didEndEditing, so the text must be
        // set before it.
        cell->textField_->endEditing();
    });
}

UnderlyingSearchCell::~UnderlyingSearchCell()
{
    // The field may still end its editing while it goes.
    textField_->setDelegate(nullptr);
}

void UnderlyingSearchCell::update(const std::shared_ptr<UnderlyingSearchCellViewModel>& viewModel)
{
    viewModel_ = viewModel;
    showCurrentTitle();
}

void UnderlyingSearchCell::showCurrentTitle()
{
    // Without a view model or a current item the field is emptied, so a reused row does not keep
    // the previous row's text.
    const auto model = viewModel_.lock();
    textField_->setText(model && model->item.currentItem ? model->item.currentItem->title : QString());
}

void UnderlyingSearchCell::showSuggestions(const QStringList& titles)
{
    suggestionsList_->setEntries(titles);
    suggestionsList_->showList();
}

void UnderlyingSearchCell::didBeginEditing(ui::TextField&)
{
    // Editing begins inside the press that focuses the field; the list opens once that press
    // has been handled, so that it does not take the press for one outside it.
    QMetaObject::invokeMethod(
        this,
        [cell = QPointer<UnderlyingSearchCell>(this)] {
            // By the time the queued call runs, the cell may be gone or the field may have lost
            // its editing; opening the list then would leave it without an edit to serve.
            if (!cell || !cell->textField_->isEditing()) {
                return;
            }
            const auto model = cell->viewModel_.lock();
            // The list opens unfiltered, even when the field already holds a title, so the user
            // can switch to another underlying directly.
            cell->showSuggestions(model ? model->productTitles() : QStringList());
        },
        Qt::QueuedConnection);
}

bool UnderlyingSearchCell::shouldChangeCharacters(ui::TextField& field, const ui::TextRange& range,
                                                  const QString& replacement)
{
    // The query is the text the field would hold after the edit.
    const QString current = field.text();
    // Fits the range to the current text. With "abcd", location 3 and length 5 the length becomes
    // 1, so the replacement "x" gives the query "abcx".
    const int location = std::clamp(range.location, 0, int(current.size()));
    const int length = std::clamp(range.length, 0, int(current.size()) - location);
    const QString query = QString(current).replace(location, length, replacement).toLower();
    const auto model = viewModel_.lock();
    const QStringList titles = model ? model->productTitles(query) : QStringList();
    // Deleting the whole text gives an empty query, which matches every title, so the full list
    // comes back.
    if (!titles.isEmpty()) {
        showSuggestions(titles);
        return true;
    }
    showSuggestions({ noResultsText() });
    // Only a pure deletion passes here, so the user can always shorten a text that matches
    // nothing. Typed or pasted text is refused, and the field keeps what it held.
    return replacement.isEmpty();
}

void UnderlyingSearchCell::didEndEditing(ui::TextField& field)
{
    suggestionsList_->hideList();
    // The commit may make the list rebind this row: the view model stays for the whole step.
    const QPointer<UnderlyingSearchCell> self(this);
    if (const auto model = viewModel_.lock()) {
        model->selectProduct(field.text());
    }
    // The commit calls the delegate synchronously, which may destroy this cell. If it is still
    // there, the title is read after the commit, so it shows the new current item, or nothing when
    // the text matched none.
    if (self) {
        showCurrentTitle();
    }
}

bool UnderlyingSearchCell::shouldReturn(ui::TextField& field)
{
    field.endEditing();
    suggestionsList_->hideList();
    return true;
}
