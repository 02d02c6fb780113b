/*
 * Shows one view model at a time and keeps a two-way link with it: the cell holds the model
 * weakly, and the model points back through updateDelegate. update() moves that link and copies
 * the item into the views; tapped() goes the other way, from the view to the item, then to the
 * callback, then to the delegate. Since the back pointer is raw, it has to be cleared whenever the
 * cell lets go of a model or is destroyed. Title and checkmark are created on first use, the other
 * views in the constructor.
 */
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCell.h"

#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Platform/Widgets/ImageView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <QPointer>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

const QString kNavy = QStringLiteral("#141e55");
const QString kGrey = QStringLiteral("#4c4c4c");

// Where the card's top and bottom lie, measured downwards from the row's own top and bottom.
struct CardEdges {
    qreal top;
    qreal bottom;
};

// Chooses how far the card reaches past the row, so that corners meant to be hidden fall outside
// it. In a row 50 high, the last row's card runs from -4 to 50, the first row's from 4 to 54.
CardEdges cardEdges(bool hideTop, bool hideBottom)
{
    if (hideTop && !hideBottom) {
        return { -4, 0 }; // the last row of a group: its lower corners show
    }
    if (!hideTop && hideBottom) {
        return { 4, 4 }; // the first row of a group: its upper corners show
    }
    // Equal flags, both set or both clear, land here: the card passes each edge by 2, from -2 to
    // 52 in a row 50 high.
    return { -2, 2 };
}

} // namespace

CheckmarkCell::CheckmarkCell(QWidget* parent, ActionTimeOutValidator::Clock clock)
    : ui::TableViewCell(parent)
{
    QWidget* content = contentView();

    backgroundWithCorner_ = new QWidget(content);
    ui::ViewLook::of(backgroundWithCorner_)->setBackgroundColor(colorFromHex(QStringLiteral("#f9f9f9")));
    ui::ViewLook::of(backgroundWithCorner_)->setCornerRadius(5);
    Layout::equal(backgroundWithCorner_, A::left, content, A::left, 16);
    Layout::equal(backgroundWithCorner_, A::right, content, A::right, -16);
    // The two vertical constraints are kept because update() changes their constants for each
    // model; the values here hold only until then.
    cardTop_ = Layout::equal(backgroundWithCorner_, A::top, content, A::top, -4);
    cardBottom_ = Layout::equal(backgroundWithCorner_, A::bottom, content, A::bottom, 4);

    bottomSeparator_ = new HairlineView(colorFromHex(QStringLiteral("#e9e9e9")), content);
    Layout::equal(bottomSeparator_, A::left, content, A::left, 26);
    Layout::equal(bottomSeparator_, A::right, content, A::right, -26);
    Layout::equal(bottomSeparator_, A::bottom, content, A::bottom, -2);
    Layout::equal(bottomSeparator_, A::height, 1);

    // Created after the card and the line, so it lies above them and receives the taps.
    actionButton_ = new ProgressButton(content, std::move(clock));
    Layout::pinEdges(actionButton_, content);
    QPointer<CheckmarkCell> weakSelf(this);
    actionButton_->setActionBlock([weakSelf] {
        if (weakSelf) {
            weakSelf->tapped();
        }
    });
}

CheckmarkCell::~CheckmarkCell()
{
    // Another cell may have bound the same model since, so the pointer is cleared only while it
    // still names this cell.
    if (const auto model = viewModel_.lock(); model && model->updateDelegate == this) {
        model->updateDelegate = nullptr;
    }
}

ui::Label* CheckmarkCell::titleLabel()
{
    if (!titleLabel_) {
        QWidget* content = contentView();
        titleLabel_ = new ui::Label(content);
        // The label is created after the button and lies above it; without this attribute it would
        // swallow taps on the title.
        titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        titleLabel_->setTextColor(colorFromHex(kGrey));
        titleLabel_->setFont(brandFont(16, BrandFontWeight::regular));
        titleLabel_->setAlignment(Qt::AlignLeft);
        titleLabel_->show();
        Layout::equal(titleLabel_, A::left, content, A::left, 26);
        // The title ends 4 before the checkmark, so creating the title creates the checkmark view
        // too.
        Layout::equal(titleLabel_, A::right, checkmarkImageView(), A::left, -4);
        Layout::equal(titleLabel_, A::centerY, content, A::centerY);
    }
    return titleLabel_;
}

ui::ImageView* CheckmarkCell::checkmarkImageView()
{
    if (!checkmarkImageView_) {
        QWidget* content = contentView();
        // The artwork is white for the navigation bar; on the light card it is drawn dark blue.
        checkmarkImageView_ = new ui::ImageView(QStringLiteral("checkmark"), content);
        checkmarkImageView_->setTintColor(colorFromHex(kNavy));
        // The view may be created at any time, so it takes over the state already stored in the
        // flag.
        checkmarkImageView_->setHidden(!isCheckmarkSelected_);
        Layout::equal(checkmarkImageView_, A::width, 13);
        Layout::equal(checkmarkImageView_, A::height, 10);
        Layout::equal(checkmarkImageView_, A::right, content, A::right, -26);
        Layout::equal(checkmarkImageView_, A::centerY, content, A::centerY);
    }
    return checkmarkImageView_;
}

void CheckmarkCell::setCheckmarkSelected(bool selected)
{
    isCheckmarkSelected_ = selected;
    checkmarkImageView()->setHidden(!selected);
}

void CheckmarkCell::update(const std::shared_ptr<CheckmarkCellViewModel>& model)
{
    // Releases the old model before viewModel_ is overwritten. Binding the same model again skips
    // this, and a model already taken over by another cell keeps its new delegate.
    if (const auto previous = viewModel_.lock(); previous && previous != model && previous->updateDelegate == this) {
        previous->updateDelegate = nullptr;
    }
    viewModel_ = model;
    // With null the row keeps the title, checkmark and card it last showed.
    if (!model) {
        return;
    }
    model->updateDelegate = this;
    const CheckmarkCellViewModel::Item& item = model->item;
    titleLabel()->setText(item.title);
    setCheckmarkSelected(item.isSelected);
    const bool uppercased = model->isTitleUppercased();
    // Colour and font are set on both branches, so a reused row loses the style of its previous
    // title. The label exists by now, as titleLabel() was called above.
    titleLabel_->setTextColor(colorFromHex(uppercased ? kNavy : kGrey));
    titleLabel_->setFont(uppercased ? brandFont(14, BrandFontWeight::bold) : brandFont(16, BrandFontWeight::regular));
    const CardEdges edges = cardEdges(item.hideTop, item.hideBottom);
    cardTop_.setConstant(edges.top);
    cardBottom_.setConstant(edges.bottom);
}

void CheckmarkCell::checkmarkCellViewModelDidUpdate(CheckmarkCellViewModel& model)
{
    // Compares addresses, so a notice from a model this cell no longer shows is ignored. Otherwise
    // the whole row is filled again from the item.
    if (const auto bound = viewModel_.lock(); bound && bound.get() == &model) {
        update(bound);
    }
}

void CheckmarkCell::tapped()
{
    // This strong reference keeps the model alive to the end, even if the callback drops its last
    // owner.
    std::shared_ptr<CheckmarkCellViewModel> model = viewModel_.lock();
    if (model && model->disableSelection.has_value()) {
        return;
    }
    const bool wasSelected = isCheckmarkSelected_;
    bool nowSelected = !wasSelected;
    // A radio row only goes from off to on: a tap on a selected one ends here, before the
    // callback. Nothing here switches off the other rows of the group.
    if (model && model->item.changeOnlyIfNotSelected) {
        if (wasSelected) {
            return;
        }
        nowSelected = true;
    }
    setCheckmarkSelected(nowSelected);
    // Without a model the checkmark still toggles, but nobody is told.
    if (!model) {
        return;
    }
    // Stored before anyone is told: the delegate call below fills the row from the item and would
    // otherwise undo the tap.
    model->item.isSelected = nowSelected;
    if (model->stateChangedCallback) {
        // Copied: the callback may replace itself.
        const auto callback = model->stateChangedCallback;
        callback(nowSelected);
    }
    // Read only after the callback, which may have bound the model to another cell or destroyed
    // this one; the destructor then left null here.
    if (model->updateDelegate) {
        model->updateDelegate->checkmarkCellViewModelDidUpdate(*model);
    }
}
