/*
 * Lays out the header above the search results, making each child widget when its accessor is
 * first called and returning the same one afterwards. The constructor asks only for the separator;
 * the title label follows with the first update().
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/SearchItemsHeaderView.h"

#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/HeaderBottomSeparator.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

using ui::Layout;
using A = ui::LayoutAttribute;

SearchItemsHeaderView::SearchItemsHeaderView(QWidget* parent)
    : TableViewHeaderFooterView(parent)
{
    bottomSeparator();
}

ui::Label* SearchItemsHeaderView::titleLabel()
{
    if (!titleLabel_) {
        titleLabel_ = makeKitLabel(contentView(), 13, BrandFontWeight::bold, QStringLiteral("000000"), Qt::AlignLeft);
        titleLabel_->show();
        Layout::equal(titleLabel_, A::top, contentView(), A::top, 16);
        Layout::equal(titleLabel_, A::left, contentView(), A::left, 16);
        // Pinned at top and bottom, the label takes the height left over: 40 - 16 - 7 = 17 in a
        // header of 40.
        Layout::equal(titleLabel_, A::bottom, contentView(), A::bottom, -7);
    }
    return titleLabel_;
}

HairlineView* SearchItemsHeaderView::bottomSeparator()
{
    if (!bottomSeparator_) {
        bottomSeparator_ = makeHeaderBottomSeparator(contentView());
    }
    return bottomSeparator_;
}

void SearchItemsHeaderView::update(const std::shared_ptr<SearchItemsHeaderViewModel>& viewModel)
{
    // Without a view model the old title is cleared.
    titleLabel()->setText(viewModel ? viewModel->item : QString());
}
