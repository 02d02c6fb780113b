/*
 * Builds and fills one news row. The subviews are made on first use by their accessors and then
 * kept, so a reused row changes only texts, fonts, colours and the type label's visibility. A call
 * to update() stores the view model weakly and copies its item into the labels. The delete button
 * later reads that same view model to find out which item to ask about and whom to tell.
 */
#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsCell.h"

#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsCellViewModel.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsChannelType.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/Cell/NewsDateView.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/Extensions/DateFormatters.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

#include <L10n.h>

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

const QColor kLightGrey = colorFromHex(QStringLiteral("f9f9f9"));
const QColor kSeparatorColor = colorFromHex(QStringLiteral("e9e9e9"));

struct TypeLook {
    QString text;
    QColor background;
    QColor textColor;
};

// Gives the text and colours for a type: equity and funds share grey on light grey, FX/PM is white
// on dark blue. For `none` the look is empty; update() hides the label then and does not ask for
// one.
TypeLook typeLook(NewsChannelType type)
{
    const QColor grey = colorFromHex(QStringLiteral("717C7D"));
    switch (type) {
    case NewsChannelType::equity: return { L10n::newsTypeLabelEquity(), kLightGrey, grey };
    case NewsChannelType::fxOrPm:
        return { L10n::newsTypeLabelFxOrPm(), colorFromHex(QStringLiteral("#141e55")), Qt::white };
    case NewsChannelType::funds: return { L10n::newsTypeLabelFunds(), kLightGrey, grey };
    case NewsChannelType::none: break;
    }
    return {};
}

} // namespace

// The swipe button and the separator are set up here because update() never touches them; the
// other subviews appear with the first update or accessor call.
NewsCell::NewsCell(QWidget* parent)
    : ui::TableViewCell(parent)
{
    setupSwipeButtons();
    bottomSeparator();
}

void NewsCell::setupSwipeButtons()
{
    ui::SwipeButton deleteButton;
    deleteButton.imageName = QStringLiteral("watchlistDelete");
    deleteButton.backgroundColor = kSeparatorColor;
    deleteButton.contentInsets = QMargins(12, 0, 12, 0);
    // The row comes in as an argument and its view model is looked up at the moment of the press,
    // so a reused row asks about the item it shows now, not the one it showed first. Nothing is
    // asked if the view model or its delegate is gone.
    deleteButton.action = [](ui::TableViewCell& row) {
        const auto* cell = qobject_cast<NewsCell*>(&row);
        const auto model = cell ? cell->viewModel() : nullptr;
        if (model) {
            if (const auto delegate = model->delegate.lock()) {
                // Only a request: the row removes nothing itself. The locked `model` keeps the id
                // alive during the call, even if the storage drops the view model meanwhile.
                delegate->newsCellDidRequestDelete(model->item.id);
            }
        }
        // Returned whether or not a request went out, so the row closes in both cases.
        return true;
    };
    setRightSwipeButtons({ deleteButton });
}

// A 44 by 44 badge, 16 from the left edge and centred vertically. Like the other subviews it is a
// child of the content view, which deletes it; the cell's pointers do not own.
NewsDateView* NewsCell::dateView()
{
    if (!dateView_) {
        QWidget* content = contentView();
        dateView_ = new NewsDateView(content);
        ui::ViewLook* look = ui::ViewLook::of(dateView_);
        look->setCornerRadius(6);
        look->setBackgroundColor(kLightGrey);
        Layout::equal(dateView_, A::left, content, A::left, 16);
        Layout::equal(dateView_, A::width, 44);
        Layout::equal(dateView_, A::height, 44);
        Layout::equal(dateView_, A::centerY, content, A::centerY);
    }
    return dateView_;
}

ui::Label* NewsCell::titleLabel()
{
    if (!titleLabel_) {
        QWidget* content = contentView();
        titleLabel_ = new ui::Label(content);
        titleLabel_->setTextColor(colorFromHex(QStringLiteral("#141e55")));
        titleLabel_->setFont(brandFont(16, BrandFontWeight::light));
        titleLabel_->setAlignment(Qt::AlignLeft);
        titleLabel_->setNumberOfLines(2);
        Layout::equal(titleLabel_, A::centerY, content, A::centerY);
        // Calling dateView() makes the badge first if it is not there yet, so the accessors may be
        // called in any order. The headline starts at 16 + 44 + 10 = 70 from the left.
        Layout::equal(titleLabel_, A::left, dateView(), A::right, 10);
        // Leaves room for the type label: its 16 margin and 52 width take 68 of the 80, which
        // keeps a gap of 12. The room stays reserved when the label is hidden. In a row 320 wide
        // the headline gets 320 - 70 - 80 = 170.
        Layout::equal(titleLabel_, A::right, content, A::right, -80);
    }
    return titleLabel_;
}

ui::Label* NewsCell::newsTypeLabel()
{
    if (!newsTypeLabel_) {
        QWidget* content = contentView();
        newsTypeLabel_ = new ui::Label(content);
        newsTypeLabel_->setFont(brandFont(12, BrandFontWeight::bold));
        newsTypeLabel_->setAlignment(Qt::AlignCenter);
        ui::ViewLook* look = ui::ViewLook::of(newsTypeLabel_);
        look->setCornerRadius(5);
        look->setClipsToBounds(true);
        Layout::equal(newsTypeLabel_, A::centerY, content, A::centerY);
        Layout::equal(newsTypeLabel_, A::right, content, A::right, -16);
        Layout::equal(newsTypeLabel_, A::width, 52);
        Layout::equal(newsTypeLabel_, A::height, 24);
    }
    return newsTypeLabel_;
}

HairlineView* NewsCell::bottomSeparator()
{
    if (!bottomSeparator_) {
        QWidget* content = contentView();
        bottomSeparator_ = new HairlineView(kSeparatorColor, content);
        Layout::equal(bottomSeparator_, A::bottom, content, A::bottom);
        Layout::equal(bottomSeparator_, A::left, content, A::left, 16);
        Layout::equal(bottomSeparator_, A::right, content, A::right, -16);
        Layout::equal(bottomSeparator_, A::height, 1);
    }
    return bottomSeparator_;
}

// Fills the row from the view model. The cell holds it only weakly, so the storage has to keep it
// alive for viewModel() and the delete button to work. With null the row forgets its item, but the
// labels keep what they showed.
void NewsCell::update(const std::shared_ptr<NewsCellViewModel>& model)
{
    viewModel_ = model;
    if (!model) {
        return;
    }
    const NewsDomainModel& item = model->item;
    const DateFormatters& formatters = DateFormatters::shared();
    dateView()->dayLabel()->setText(formatters.day.string(item.publishDate));
    dateView()->monthLabel()->setText(formatters.month.string(item.publishDate).toUpper());
    titleLabel()->setText(item.headline);
    // Set on every update, since a reused row may still have the other weight. An item whose read
    // mark is missing counts as unread and is bold.
    titleLabel()->setFont(brandFont(16, item.wasRead.value_or(false) ? BrandFontWeight::light : BrandFontWeight::bold));

    // Channel 3, for example, gives `fxOrPm` and a visible white-on-blue label, while channel 2 or
    // a missing channel gives `none` and a hidden one.
    const NewsChannelType type = newsChannelType(item.channelID);
    ui::Label* typeLabel = newsTypeLabel();
    // A reused row whose item has no type shows none.
    typeLabel->setVisible(type != NewsChannelType::none);
    if (type != NewsChannelType::none) {
        const TypeLook look = typeLook(type);
        typeLabel->setText(look.text);
        typeLabel->setTextColor(look.textColor);
        ui::ViewLook::of(typeLabel)->setBackgroundColor(look.background);
    }
}
