/*
 * Builds a search result row from subviews that are created on first request and kept for later
 * bindings. The label is laid out against the icon, so asking for the label also creates the icon.
 * The constructor makes the separator alone, and update fills in the rest, replacing the title on
 * each binding.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/SearchItemsCell.h"

#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/Extensions/ScreenType.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Library/UI/ReusableViews/View/HairlineView.h"
#include "Platform/Widgets/ImageView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Screen.h"

using ui::Layout;
using A = ui::LayoutAttribute;

SearchItemsCell::SearchItemsCell(QWidget* parent)
    : TableViewCell(parent)
{
    bottomSeparator();
}

// Made once and then returned as it is, so the constraints are added a single time however often
// the row is bound. The explicit show matters because Qt leaves a child hidden when it is added to
// a parent that is already visible.
ui::ImageView* SearchItemsCell::searchImageView()
{
    if (!searchImageView_) {
        searchImageView_ = new ui::ImageView(QStringLiteral("searchIcon"), contentView());
        searchImageView_->setTintColor(colorFromHex(QStringLiteral("999999")));
        searchImageView_->show();
        Layout::equal(searchImageView_, A::left, contentView(), A::left, 16);
        Layout::equal(searchImageView_, A::centerY, contentView(), A::centerY);
        Layout::equal(searchImageView_, A::width, 14);
        Layout::equal(searchImageView_, A::height, 14);
    }
    return searchImageView_;
}

ui::Label* SearchItemsCell::nameLabel()
{
    if (!nameLabel_) {
        const double size = screenType() == ScreenType::iPhone5 ? 13 : 14;
        nameLabel_ = makeKitLabel(contentView(), size, BrandFontWeight::light, QStringLiteral("4c4c4c"),
                                  Qt::AlignLeft | Qt::AlignVCenter);
        nameLabel_->show();
        // The icon spans 16 to 30 points from the left, so with the gap of 16 the title starts at
        // 46.
        Layout::equal(nameLabel_, A::left, searchImageView(), A::right, 16);
        Layout::equal(nameLabel_, A::top, contentView(), A::top);
        Layout::equal(nameLabel_, A::height, contentView(), A::height);
    }
    return nameLabel_;
}

HairlineView* SearchItemsCell::bottomSeparator()
{
    if (!bottomSeparator_) {
        bottomSeparator_ = new HairlineView(colorFromHex(QStringLiteral("e9e9e9")), contentView());
        bottomSeparator_->show();
        // Leaves 16 points free on either side when the row is as wide as the screen: 375 gives a
        // line of 343. The width is read once, when the line is made.
        Layout::equal(bottomSeparator_, A::width, ui::Screen::main().bounds().width() - 32);
        Layout::equal(bottomSeparator_, A::centerX, contentView(), A::centerX);
        Layout::equal(bottomSeparator_, A::bottom, contentView(), A::bottom);
    }
    return bottomSeparator_;
}

// The icon is requested for its creation alone, since it looks the same in every row. A null view
// model clears the title, so a reused row does not keep the previous product's name.
void SearchItemsCell::update(const std::shared_ptr<SearchItemsCellViewModel>& viewModel)
{
    searchImageView();
    nameLabel()->setAttributedText(viewModel ? viewModel->attributedTitle() : ui::AttributedString());
}
