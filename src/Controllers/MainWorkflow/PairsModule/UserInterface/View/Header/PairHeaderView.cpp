/*
 * Shows the currency tabs and the price time, and acts as both data source and delegate of its own
 * tab strip. update() copies the model's currency and action into members, and the reload that
 * follows makes cellForItem compare each tab with them. A tap takes the other way: didSelectItem
 * runs the copied action, then marks the tab and reloads.
 */
#include "PairHeaderView.h"

#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/Cell/PairsTabCell.h"

#include "Library/UI/ReusableViews/Cell/KitLabel.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/ViewLook.h"

using ui::Layout;
using A = ui::LayoutAttribute;

namespace {

constexpr qreal kInset = 16;
constexpr qreal kTabHeight = 28;

// The three tabs share the strip's width.
ui::CollectionViewFlowLayout tabsLayout()
{
    ui::CollectionViewFlowLayout layout;
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    // The width is left at 0 because the line is split by itemsPerLine: a strip of 342 gives three
    // tabs of 114.
    layout.itemSize = QSizeF(0, kTabHeight);
    // Must match the number of entries in tabs_, since the strip is one tab high and does not
    // scroll to a second line.
    layout.itemsPerLine = 3;
    return layout;
}

} // namespace

PairHeaderView::PairHeaderView(QWidget* parent)
    : TableViewHeaderFooterView(parent)
    , tabsCollectionView_(new ui::CollectionView(tabsLayout(), contentView()))
    , dateLabel_(makeKitLabel(contentView(), 13, BrandFontWeight::regular, QStringLiteral("#717C7D"), Qt::AlignCenter))
{
    ui::ViewLook::of(contentView())->setBackgroundColor(Qt::white);
    tabsCollectionView_->setScrollEnabled(false);
    tabsCollectionView_->setShowsScrollIndicators(false);
    tabsCollectionView_->setBackgroundColor(Qt::white);
    tabsCollectionView_->registerCell(QString::fromLatin1(PairsTabCell::kReuseIdentifier),
                                      [] { return new PairsTabCell(); });
    // tabs_ and selectedTab_ already have their initial values here, so cells can be built before
    // the first update(); until then chf is marked and taps do nothing.
    tabsCollectionView_->setDataSource(this);
    tabsCollectionView_->setDelegate(this);
    Layout::equal(tabsCollectionView_, A::top, contentView(), A::top, kInset);
    Layout::equal(tabsCollectionView_, A::left, contentView(), A::left, kInset);
    Layout::equal(tabsCollectionView_, A::right, contentView(), A::right, -kInset);
    Layout::equal(tabsCollectionView_, A::height, kTabHeight);

    // Down from the top this makes 16 + 28 + 18 + 18 = 80, which leaves 13 of the 93 that
    // PairsController gives the header.
    Layout::equal(dateLabel_, A::top, tabsCollectionView_, A::bottom, 18);
    Layout::equal(dateLabel_, A::height, 18);
    Layout::equal(dateLabel_, A::centerX, contentView(), A::centerX);
}

void PairHeaderView::update(const std::shared_ptr<PairHeaderViewModel>& viewModel)
{
    // The model is read without a null check, so callers must pass one. It is not kept; later
    // changes to it need another update().
    dateLabel_->setText(viewModel->dateText());
    selectedTab_ = viewModel->currency;
    currencyChange_ = viewModel->action;
    // The tabs show the selection when they lay out their cells.
    tabsCollectionView_->reloadData();
}

int PairHeaderView::numberOfItems(ui::CollectionView&, int)
{
    return int(tabs_.size());
}

ui::CollectionViewCell* PairHeaderView::cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath)
{
    // The cast relies on PairsTabCell being the only type registered under this identifier.
    auto* cell = static_cast<PairsTabCell*>(
        view.dequeueReusableCell(QString::fromLatin1(PairsTabCell::kReuseIdentifier)));
    const K::Pairs::Currency currency = tabs_.at(std::size_t(indexPath.row));
    cell->update(PairsTabCellViewModel { currency, currency == selectedTab_ });
    return cell;
}

void PairHeaderView::didSelectItem(ui::CollectionView& view, const ui::IndexPath& indexPath)
{
    const K::Pairs::Currency currency = tabs_.at(std::size_t(indexPath.row));
    // The selected tab does not run the action again, and without an action the mark stays where
    // it is.
    if (currency == selectedTab_ || !currencyChange_) {
        return;
    }
    currencyChange_(currency);
    selectedTab_ = currency;
    view.reloadData();
}
