#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/DataSource/FundsListDataSource.h"

#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/DataSource/FundsListDataSourceDelegate.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/Cell/FundCollectionCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/PriceListStorage.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickHeaderViewModel.h"
#include "Library/Extensions/PriceTimeMerge.h"
#include "Library/UI/ReusableViews/Cell/TitleBannerCell/TitleBannerCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <algorithm>

using PriceListStorage::applyCandles;
using PriceListStorage::applyPrices;
using PriceListStorage::itemsOf;
using PriceListStorage::resortByPriceChange;

FundsListDataSource::FundsListDataSource(std::shared_ptr<ui::MemoryStorage> collectionStorage,
                                         std::shared_ptr<ui::MemoryStorage> tableStorage)
    : collectionStorage_(std::move(collectionStorage))
    , tableStorage_(std::move(tableStorage))
    , tilesById_(collectionStorage_)
    , rowsById_(tableStorage_)
{
}

FundsListDataSource::~FundsListDataSource() = default;

void FundsListDataSource::setFunds(const std::vector<FundDomainModel>& funds, const TitleDomainModel& title)
{
    double lowest = 0;
    double highest = 0;
    if (!funds.empty()) {
        const auto [minIt, maxIt] = std::minmax_element(funds.begin(), funds.end(), [](const auto& a, const auto& b) {
            return a.priceChangePct < b.priceChangePct;
        });
        lowest = minIt->priceChangePct;
        highest = maxIt->priceChangePct;
    }
    colorManager_ = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(lowest, highest));
    colorManager_->setDelegate(weak_from_this());

    std::vector<ui::ViewModelPtr> tiles;
    tiles.reserve(funds.size());
    int position = 0;
    for (const FundDomainModel& fund : funds) {
        tiles.push_back(std::make_shared<FundCollectionCellViewModel>(
            FundCollectionCellViewModel::Item { fund, position++, colorManager_ }));
    }
    auto banner = std::make_shared<TitleBannerCellViewModel>(
        ColorManagedItem<TitleDomainModel> { title, colorManager_ });
    banner->useMarketsTitle = false;
    collectionStorage_->performUpdates([&] {
        collectionStorage_->removeAllItems();
        collectionStorage_->setSectionHeaderModel(banner, 0);
        collectionStorage_->setItems(std::move(tiles), 0);
    }); // one full reload of the collection
}

void FundsListDataSource::setCandlesticks(const std::vector<CandlestickDomainModel>& candlesticks, double min,
                                          double max)
{
    // The header shows the axis alone: a fund list has no candle of its own.
    auto header = std::make_shared<CandlestickHeaderViewModel>(rangesService_.axisValues(min, max));
    std::vector<ui::ViewModelPtr> rows;
    rows.reserve(candlesticks.size());
    int position = 0;
    for (const CandlestickDomainModel& candlestick : candlesticks) {
        rows.push_back(std::make_shared<CandlestickCellViewModel>(
            CandlestickCellViewModel::Item { candlestick, { min, max }, position++ }));
    }
    tableStorage_->performUpdates([&] {
        tableStorage_->removeAllItems();
        tableStorage_->setSectionHeaderModel(header, 0);
        tableStorage_->setItems(std::move(rows), 0);
    }); // one full reload of the table
}

void FundsListDataSource::applyProductUpdates(const std::vector<ProductUpdateModel>& updates, bool sortByPriceChange)
{
    if (collectionStorage_->numberOfSections() == 0 || updates.empty()) {
        return;
    }
    const auto [minIt, maxIt] = std::minmax_element(updates.begin(), updates.end(), [](const auto& a, const auto& b) {
        return a.priceChangePct < b.priceChangePct;
    });
    widenColorRange(minIt->priceChangePct, maxIt->priceChangePct);
    applyPrices(*collectionStorage_, tilesById_, updates);
    if (sortByPriceChange) {
        resortByPriceChange<FundCollectionCellViewModel>(*collectionStorage_);
    }
}

void FundsListDataSource::applyTitleUpdate(const ProductUpdateModel& update)
{
    if (collectionStorage_->numberOfSections() == 0) {
        return;
    }
    auto banner = std::dynamic_pointer_cast<TitleBannerCellViewModel>(collectionStorage_->headerModel(0));
    if (!banner) {
        return;
    }
    if (PriceTimeMerge::isStale(update.priceUpdate, banner->item.model.zurichDateTime)) {
        // An older reload keeps the banner's time; only the title is taken.
        banner->isUpdated = update.title && *update.title != banner->item.model.title;
        if (banner->isUpdated) {
            banner->item.model.title = *update.title;
            collectionStorage_->setSectionHeaderModel(banner, 0);
        }
        return;
    }
    banner->computeIsUpdated(update);
    banner->item.model.zurichDateTime = update.priceUpdate;
    if (update.title) {
        banner->item.model.title = *update.title;
    }
    if (banner->isUpdated) {
        // The banner alone is bound again.
        collectionStorage_->setSectionHeaderModel(banner, 0);
    }
}

void FundsListDataSource::applyCandlesticks(const std::vector<CandlestickUpdateModel>& updates, bool sortByPriceChange,
                                            double min, double max)
{
    const auto rows = itemsOf<CandlestickCellViewModel>(*tableStorage_);
    if (rows.empty()) {
        return;
    }
    const std::pair<double, double> limits { min, max };
    if (rows.front()->item.limits == limits) {
        applyCandlestickUpdates(updates, sortByPriceChange);
        return;
    }
    if (auto header = std::dynamic_pointer_cast<CandlestickHeaderViewModel>(tableStorage_->headerModel(0))) {
        header->item = rangesService_.axisValues(min, max);
    }
    applyCandles(*tableStorage_, rowsById_, updates, limits);
    if (sortByPriceChange) {
        resortRows();
    }
    reloadTableView();
}

void FundsListDataSource::applyCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates,
                                                  bool sortByPriceChange)
{
    if (tableStorage_->numberOfSections() == 0) {
        return;
    }
    applyCandles(*tableStorage_, rowsById_, updates, std::nullopt);
    if (sortByPriceChange) {
        resortRows();
    }
}

void FundsListDataSource::priceChangeRangeDidChange()
{
    if (widening_) {
        rangeChanged_ = true;
        return;
    }
    reloadCollectionView();
}

void FundsListDataSource::widenColorRange(double lowest, double highest)
{
    if (!colorManager_) {
        return;
    }
    widening_ = true;
    rangeChanged_ = false;
    colorManager_->update(lowest);
    colorManager_->update(highest);
    widening_ = false;
    if (rangeChanged_) {
        rangeChanged_ = false;
        reloadCollectionView();
    }
}

void FundsListDataSource::resortRows()
{
    resortByPriceChange<CandlestickCellViewModel>(*tableStorage_);
}

void FundsListDataSource::reloadCollectionView()
{
    if (auto delegate = delegate_.lock()) {
        delegate->reloadCollectionView();
    }
}

void FundsListDataSource::reloadTableView()
{
    if (auto delegate = delegate_.lock()) {
        delegate->reloadTableView();
    }
}
