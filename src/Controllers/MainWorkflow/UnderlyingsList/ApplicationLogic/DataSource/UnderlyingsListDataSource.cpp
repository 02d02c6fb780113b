/*
 * Fills and updates the two storages of the underlyings list: a collection of tiles under an index
 * card, and a table of candlestick rows under a header. setUnderlyings and setCandlesticks load
 * them; the apply methods then work on what is stored and return early while their storage is
 * empty. The tiles and the index card share colorManager_, whose range changes come back through
 * priceChangeRangeDidChange and reload the collection. Reloads and opening details go to a weakly
 * held delegate.
 */
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSource.h"

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSourceDelegate.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/PriceListStorage.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickHeaderViewModel.h"
#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <algorithm>

using PriceListStorage::applyCandles;
using PriceListStorage::applyPrices;
using PriceListStorage::copyCandle;
using PriceListStorage::itemsOf;
using PriceListStorage::resortByPriceChange;

// The lookups are made from the members, because the parameters are empty after the move. The
// storages must therefore stay declared before the lookups.
UnderlyingsListDataSource::UnderlyingsListDataSource(std::shared_ptr<ui::MemoryStorage> collectionStorage,
                                                     std::shared_ptr<ui::MemoryStorage> tableStorage)
    : collectionStorage_(std::move(collectionStorage))
    , tableStorage_(std::move(tableStorage))
    , tilesById_(collectionStorage_)
    , rowsById_(tableStorage_)
{
}

UnderlyingsListDataSource::~UnderlyingsListDataSource() = default;

void UnderlyingsListDataSource::setUnderlyings(const std::vector<UnderlyingDomainModel>& underlyings,
                                               const IndexDomainModel& index)
{
    double lowest = 0;
    double highest = 0;
    // An empty list has no element to dereference and keeps the range 0 to 0. Changes of -2.5, 0.4
    // and 3.1 give -2.5 to 3.1; the index's own change is not counted.
    if (!underlyings.empty()) {
        const auto [minIt, maxIt] = std::minmax_element(
            underlyings.begin(), underlyings.end(),
            [](const auto& a, const auto& b) { return a.priceChangePct < b.priceChangePct; });
        lowest = minIt->priceChangePct;
        highest = maxIt->priceChangePct;
    }
    // A new manager for each list starts the range afresh, without the extremes of the previous
    // list.
    colorManager_ = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(lowest, highest));
    // The weak pointer is empty unless a shared_ptr owns this object, and then no range change
    // would be reported back.
    colorManager_->setDelegate(weak_from_this());

    std::vector<ui::ViewModelPtr> tiles;
    tiles.reserve(underlyings.size());
    int position = 0;
    for (const UnderlyingDomainModel& underlying : underlyings) {
        tiles.push_back(std::make_shared<UnderlyingCollectionCellViewModel>(
            UnderlyingCollectionCellViewModel::Item { underlying, position++, colorManager_ }));
    }
    auto header = std::make_shared<IndexCellViewModel>(ColorManagedItem<IndexDomainModel> { index, colorManager_ });
    header->useMarketsTitle = false;
    // The data source owns the storage that keeps this header, so a strong capture would form a
    // cycle and neither would be freed.
    header->action = [weakSelf = weak_from_this(), id = index.id] {
        if (auto self = weakSelf.lock()) {
            self->openDetails(K::StockDetails::ModuleType::indexInfo(id));
        }
    };
    collectionStorage_->performUpdates([&] {
        collectionStorage_->removeAllItems();
        collectionStorage_->setSectionHeaderModel(header, 0);
        collectionStorage_->setItems(std::move(tiles), 0);
    }); // one full reload of the collection
}

void UnderlyingsListDataSource::setCandlesticks(const std::vector<CandlestickDomainModel>& candlesticks,
                                                const std::optional<CandlestickDomainModel>& indexCandlestick,
                                                double min, double max)
{
    auto header = std::make_shared<CandlestickHeaderViewModel>(rangesService_.axisValues(min, max));
    // Without an index candlestick the header has only its axis values and no action.
    if (indexCandlestick) {
        header->candlestickViewModel = std::make_shared<CandlestickCellViewModel>(
            CandlestickCellViewModel::Item { *indexCandlestick, { min, max }, 0 });
        header->action = [weakSelf = weak_from_this(), id = indexCandlestick->id] {
            if (auto self = weakSelf.lock()) {
                self->openDetails(K::StockDetails::ModuleType::indexInfo(id));
            }
        };
    }
    std::vector<ui::ViewModelPtr> rows;
    rows.reserve(candlesticks.size());
    int position = 0;
    for (const CandlestickDomainModel& candlestick : candlesticks) {
        rows.push_back(std::make_shared<CandlestickCellViewModel>(
            CandlestickCellViewModel::Item { candlestick, { min, max }, position++ }));
    }
    tableStorage_->performUpdates([&] {
        tableStorage_->setSectionHeaderModel(header, 0);
        tableStorage_->setItems(std::move(rows), 0);
    }); // one full reload of the table
}

void UnderlyingsListDataSource::applyProductUpdates(const std::vector<ProductUpdateModel>& updates,
                                                    bool sortByPriceChange)
{
    // The check for empty updates also protects the dereference of minIt and maxIt below.
    if (collectionStorage_->numberOfSections() == 0 || updates.empty()) {
        return;
    }
    const auto [minIt, maxIt] = std::minmax_element(updates.begin(), updates.end(), [](const auto& a, const auto& b) {
        return a.priceChangePct < b.priceChangePct;
    });
    // Widened before the prices are applied, so the shared range has taken in the new extremes
    // when the tiles change.
    widenColorRange(minIt->priceChangePct, maxIt->priceChangePct);

    applyPrices(*collectionStorage_, tilesById_, updates);
    if (sortByPriceChange) {
        resortTiles();
    }
}

void UnderlyingsListDataSource::applyIndexUpdate(const ProductUpdateModel& update)
{
    if (collectionStorage_->numberOfSections() == 0) {
        return;
    }
    // The cast gives null when there is no header or it is of another type, and the update is then
    // dropped.
    auto header = std::dynamic_pointer_cast<IndexCellViewModel>(collectionStorage_->headerModel(0));
    if (!header) {
        return;
    }
    header->update(update);
    if (header->isUpdated) {
        // The card alone is bound again.
        collectionStorage_->setSectionHeaderModel(header, 0);
    }
    // The index has a single value, which serves as both ends. This runs even if the header was
    // not marked as updated.
    widenColorRange(update.priceChangePct, update.priceChangePct);
}

void UnderlyingsListDataSource::applyCandlesticks(const std::vector<CandlestickUpdateModel>& updates,
                                                  bool sortByPriceChange, double min, double max)
{
    const auto rows = itemsOf<CandlestickCellViewModel>(*tableStorage_);
    if (rows.empty()) {
        return;
    }
    const Limits limits { min, max };
    // The first row stands for all, since setCandlesticks gives every row the same limits. Equal
    // limits need only the changed candles applied. If 90 to 110 becomes 90 to 115, the scale of
    // every row changes, so the new limits go to the header and the rows and the whole table is
    // reloaded.
    if (rows.front()->item.limits == limits) {
        applyCandlestickUpdates(updates, sortByPriceChange);
        return;
    }
    updateTableHeader(updates, limits);
    applyCandles(*tableStorage_, rowsById_, updates, limits);
    if (sortByPriceChange) {
        resortRows();
    }
    // Comes last, so one reload shows the new limits, values and order together.
    reloadTableView();
}

void UnderlyingsListDataSource::applyCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates,
                                                        bool sortByPriceChange)
{
    if (tableStorage_->numberOfSections() == 0) {
        return;
    }
    // nullopt leaves the limits and the axis values as they are.
    updateTableHeader(updates, std::nullopt);
    applyCandles(*tableStorage_, rowsById_, updates, std::nullopt);
    if (sortByPriceChange) {
        resortRows();
    }
}

void UnderlyingsListDataSource::priceChangeRangeDidChange()
{
    // During widenColorRange a change is only noted, because its two updates could otherwise cause
    // two reloads. A change reported at any other time reloads at once.
    if (widening_) {
        rangeChanged_ = true;
        return;
    }
    reloadCollectionView();
}

void UnderlyingsListDataSource::updateTableHeader(const std::vector<CandlestickUpdateModel>& updates,
                                                  const std::optional<Limits>& limits)
{
    auto header = std::dynamic_pointer_cast<CandlestickHeaderViewModel>(tableStorage_->headerModel(0));
    if (!header) {
        return;
    }
    // New limits alter the axis values, so the header must be bound again even if no update
    // concerns the index candle.
    bool changed = limits.has_value();
    if (const auto& candle = header->candlestickViewModel) {
        for (const CandlestickUpdateModel& update : updates) {
            // The update's id is a number and the model's a string, so 42 is compared as "42".
            if (QString::number(update.id) != candle->item.model.id) {
                continue;
            }
            if (limits) {
                candle->item.limits = *limits;
            }
            // Must come before copyCandle, while the model still holds the previous values.
            candle->markUpdated(update);
            copyCandle(update, candle->item.model);
            // Keeps a true from the limits or an earlier update; a later one without a change
            // cannot reset it.
            changed = changed || candle->isUpdated;
        }
    }
    if (limits) {
        header->item = rangesService_.axisValues(limits->first, limits->second);
    }
    if (changed) {
        // The header alone is bound again.
        tableStorage_->setSectionHeaderModel(header, 0);
    }
}

// Feeds both extremes to the color manager and reloads the collection at most once. If -4 and 5
// both fall outside a range of -2 to 3, the two reports only set rangeChanged_, and one reload
// follows. Before setUnderlyings there is no manager and nothing happens.
void UnderlyingsListDataSource::widenColorRange(double lowest, double highest)
{
    if (!colorManager_) {
        return;
    }
    widening_ = true;
    rangeChanged_ = false;
    colorManager_->update(lowest);
    colorManager_->update(highest);
    // Must be reset before returning, or later range changes would be noted but never reloaded.
    widening_ = false;
    if (rangeChanged_) {
        rangeChanged_ = false;
        reloadCollectionView();
    }
}

void UnderlyingsListDataSource::resortTiles()
{
    resortByPriceChange<UnderlyingCollectionCellViewModel>(*collectionStorage_);
}

void UnderlyingsListDataSource::resortRows()
{
    resortByPriceChange<CandlestickCellViewModel>(*tableStorage_);
}

void UnderlyingsListDataSource::reloadCollectionView()
{
    // Once the delegate is gone, the request is dropped.
    if (auto delegate = delegate_.lock()) {
        delegate->reloadCollectionView();
    }
}

void UnderlyingsListDataSource::reloadTableView()
{
    if (auto delegate = delegate_.lock()) {
        delegate->reloadTableView();
    }
}

// The actions of the index card and the candlestick header both end here, each with the id
// captured when its header was made.
void UnderlyingsListDataSource::openDetails(const K::StockDetails::ModuleType& moduleType)
{
    if (auto delegate = delegate_.lock()) {
        delegate->openDetails(moduleType);
    }
}
