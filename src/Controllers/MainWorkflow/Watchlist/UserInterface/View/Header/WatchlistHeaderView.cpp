/*
 * Lays out a watchlist section's header, with the name on the left and four column titles placed
 * by the offsets the rows share. Widgets are made on first use by their accessors and kept.
 * update() fills all the labels, making those still missing.
 */
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistHeaderView.h"

#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/HeaderBottomSeparator.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Header/WatchlistColumnOffsets.h"
#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"

using ui::Layout;
using A = ui::LayoutAttribute;

WatchlistHeaderView::WatchlistHeaderView(QWidget* parent)
    : TableViewHeaderFooterView(parent)
{
    bottomSeparator();
}

ui::Label* WatchlistHeaderView::nameLabel()
{
    if (!nameLabel_) {
        nameLabel_ = makeKitLabel(contentView(), 13, BrandFontWeight::bold, QStringLiteral("000000"), Qt::AlignLeft);
        nameLabel_->show();
        Layout::equal(nameLabel_, A::left, contentView(), A::left, 16);
        Layout::equal(nameLabel_, A::bottom, contentView(), A::bottom, -7);
    }
    return nameLabel_;
}

// Takes the member pointer by reference, so one function can create and remember any of the four
// labels. The index must lie within 0 to 4, as the array access is unchecked.
ui::Label* WatchlistHeaderView::columnLabel(ui::Label*& label, int offsetIndex)
{
    if (!label) {
        label = makeKitLabel(contentView(), 13, BrandFontWeight::light, QStringLiteral("000000"), Qt::AlignLeft);
        label->show();
        // Aligning to the name label creates it if needed, so the accessors can be called in any
        // order.
        Layout::equal(label, A::bottom, nameLabel(), A::bottom);
        Layout::equal(label, A::right, contentView(), A::right, watchlistColumnOffsets()[std::size_t(offsetIndex)]);
    }
    return label;
}

ui::Label* WatchlistHeaderView::firstAttributeTitle()
{
    // Slot 3 is -196 in the wider layout, so in a header 375 wide this title ends at 179.
    return columnLabel(firstAttributeTitle_, 3);
}

ui::Label* WatchlistHeaderView::secondAttributeTitle()
{
    return columnLabel(secondAttributeTitle_, 2);
}

ui::Label* WatchlistHeaderView::priceLabel()
{
    return columnLabel(priceLabel_, 1);
}

ui::Label* WatchlistHeaderView::changesLabel()
{
    return columnLabel(changesLabel_, 0);
}

HairlineView* WatchlistHeaderView::bottomSeparator()
{
    if (!bottomSeparator_) {
        bottomSeparator_ = makeHeaderBottomSeparator(contentView());
    }
    return bottomSeparator_;
}

void WatchlistHeaderView::update(const std::shared_ptr<WatchlistHeaderViewModel>& viewModel)
{
    // A default item has five empty texts, so a missing view model clears the whole header.
    const WatchlistHeaderItem item = viewModel ? viewModel->item : WatchlistHeaderItem {};
    firstAttributeTitle()->setText(item.firstAttributeTitle);
    secondAttributeTitle()->setText(item.secondAttributeTitle);
    priceLabel()->setText(item.thirdAttributeTitle);
    changesLabel()->setText(item.fourthAttributeTitle);
    nameLabel()->setText(item.title);
}
