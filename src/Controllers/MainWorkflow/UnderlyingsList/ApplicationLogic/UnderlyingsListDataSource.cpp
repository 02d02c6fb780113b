/*
 * Fills two storages, one with tiles under an index card and one with candlestick rows under an
 * axis header, then applies live batches to the view models already stored there. An update finds
 * its view model by id, is compared with the old values, and is then written over them. Changed
 * items are bound again one by one; a new colour range or new axis bounds make the delegate reload
 * the whole view instead. Tiles and index card share one colour manager, which reports range
 * changes back here. The object must be owned by a shared_ptr, since its callbacks come from
 * weak_from_this().
 */
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListDataSource.h"

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListDataSourceDelegate.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Header/CandlestickHeaderViewModel.h"
#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexCellViewModel.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <QHash>

#include <algorithm>

namespace {

// Reads section 0 in storage order and skips items of other types. The pointers are shared with
// the storage, so editing a returned view model edits the stored one.
template<typename ViewModel>
std::vector<std::shared_ptr<ViewModel>> itemsOf(const ui::MemoryStorage& storage)
{
    std::vector<std::shared_ptr<ViewModel>> result;
    if (storage.numberOfSections() == 0) {
        return result;
    }
    for (const ui::ViewModelPtr& item : storage.items(0)) {
        if (auto typed = std::dynamic_pointer_cast<ViewModel>(item)) {
            result.push_back(std::move(typed));
        }
    }
    return result;
}

// The first view model of each identifier, by the identifier's text.
template<typename ViewModel>
QHash<QString, std::shared_ptr<ViewModel>> byId(const std::vector<std::shared_ptr<ViewModel>>& items)
{
    QHash<QString, std::shared_ptr<ViewModel>> result;
    result.reserve(qsizetype(items.size()));
    for (const auto& item : items) {
        // QHash::insert() replaces an existing value, so this check is what keeps the first item.
        if (!result.contains(item->item.model.id)) {
            result.insert(item->item.model.id, item);
        }
    }
    return result;
}

// The items a batch changed, each bound again once when the batch is applied, in the order of
// their first change.
template<typename ViewModel>
class ChangedItems
{
public:
    void add(const std::shared_ptr<ViewModel>& item)
    {
        // Compares pointers, not ids. A product that comes twice in a batch, at 0.01 and then
        // 0.02, is kept once and bound once, with 0.02.
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) {
            items_.push_back(item);
        }
    }
    void reloadIn(ui::MemoryStorage& storage) const
    {
        for (const auto& item : items_) {
            storage.reloadItem(item);
        }
    }

private:
    std::vector<std::shared_ptr<ViewModel>> items_;
};

// Leaves the id alone, as callers have already matched it. Call markUpdated() first: once the
// values are copied, it would find no difference.
void copyCandle(const CandlestickUpdateModel& update, CandlestickDomainModel& model)
{
    model.title = update.title;
    model.lastTraded = update.lastTraded;
    model.low = update.low;
    model.high = update.high;
    model.open = update.open;
    model.last = update.last;
    model.increasing = update.increasing;
    model.priceChangePct = update.priceChangePct;
}

// Puts the sorted view models at their positions with moves of the ones out of place.
template<typename ViewModel>
void moveToPositions(ui::MemoryStorage& storage, std::vector<std::shared_ptr<ViewModel>>& items)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->item.position = int(i);
    }
    // This copy mirrors the storage and repeats every move, so rows found later stay true. With A,
    // B, C stored and C, A, B wanted, C moves from row 2 to 0; the copy then reads C, A, B, and A
    // and B need no move. Section 0 must hold only ViewModel items, or the indexes of the two
    // lists would not match.
    std::vector<ui::ViewModelPtr> current = storage.items(0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto found = std::find(current.begin(), current.end(), ui::ViewModelPtr(items[i]));
        if (found == current.end()) {
            continue;
        }
        const int row = int(found - current.begin());
        if (row != int(i)) {
            storage.moveItem({ 0, row }, { 0, int(i) });
            // The pointer is copied out first because erase() destroys the element and invalidates
            // found.
            ui::ViewModelPtr moved = *found;
            current.erase(found);
            current.insert(current.begin()
                               + std::min<std::ptrdiff_t>(std::ptrdiff_t(i), std::ptrdiff_t(current.size())),
                           std::move(moved));
        }
    }
}

} // namespace

UnderlyingsListDataSource::UnderlyingsListDataSource(std::shared_ptr<ui::MemoryStorage> collectionStorage,
                                                     std::shared_ptr<ui::MemoryStorage> tableStorage)
    : collectionStorage_(std::move(collectionStorage))
    , tableStorage_(std::move(tableStorage))
{
}

UnderlyingsListDataSource::~UnderlyingsListDataSource() = default;

void UnderlyingsListDataSource::setUnderlyings(const std::vector<UnderlyingDomainModel>& underlyings,
                                               const IndexDomainModel& index)
{
    double lowest = 0;
    double highest = 0;
    // For an empty list minmax_element returns end iterators, which must not be dereferenced; the
    // range then stays 0 to 0. Changes of -0.02, 0.01 and 0.03 give -0.02 to 0.03.
    if (!underlyings.empty()) {
        const auto [minIt, maxIt] = std::minmax_element(
            underlyings.begin(), underlyings.end(),
            [](const auto& a, const auto& b) { return a.priceChangePct < b.priceChangePct; });
        lowest = minIt->priceChangePct;
        highest = maxIt->priceChangePct;
    }
    // Each full load starts a new range, dropping what earlier batches widened. The tiles and the
    // header below must get this same manager, or they would colour by different ranges.
    colorManager_ = std::make_shared<PriceChangeColorManager>(PriceChangeColorManager::MinMax(lowest, highest));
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
    // The action holds the data source weakly: the data source owns the storage, which holds this
    // header, so a strong pointer would close a cycle and leak all three.
    header->action = [weakSelf = weak_from_this(), id = index.id] {
        if (auto self = weakSelf.lock()) {
            self->openDetails(K::StockDetails::ModuleType::indexInfo(id));
        }
    };
    // The lambda captures locals by reference and moves the tiles out, so it must run before
    // performUpdates() returns, and once only.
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
    // Without an index candlestick the header shows the axis values alone and gets no tap action.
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
        // Each row carries the axis bounds, which applyCandlesticks() later compares with the
        // incoming ones.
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
    if (collectionStorage_->numberOfSections() == 0 || updates.empty()) {
        return;
    }
    const auto [minIt, maxIt] = std::minmax_element(updates.begin(), updates.end(), [](const auto& a, const auto& b) {
        return a.priceChangePct < b.priceChangePct;
    });
    // Widened before the tiles are bound again, so they are drawn with colours of the new range.
    // The empty check above keeps both iterators valid.
    widenColorRange(minIt->priceChangePct, maxIt->priceChangePct);

    const auto tiles = itemsOf<UnderlyingCollectionCellViewModel>(*collectionStorage_);
    const auto tilesById = byId(tiles);
    ChangedItems<UnderlyingCollectionCellViewModel> changed;
    for (const ProductUpdateModel& update : updates) {
        const auto found = tilesById.constFind(QString::number(update.id));
        if (found == tilesById.constEnd()) {
            continue;
        }
        const auto& tile = found.value();
        // Must come before the two assignments, while the model still holds the old values.
        tile->computeIsUpdated(update);
        tile->item.model.priceChangePct = update.priceChangePct;
        tile->item.model.lastTraded = update.lastTraded;
        // The flag speaks for the latest update only, so a changed tile is collected at once; a
        // second, equal update in the batch cannot take it out again.
        if (tile->isUpdated) {
            changed.add(tile);
        }
    }
    changed.reloadIn(*collectionStorage_);
    if (sortByPriceChange) {
        resortTiles();
    }
}

void UnderlyingsListDataSource::applyIndexUpdate(const ProductUpdateModel& update)
{
    if (collectionStorage_->numberOfSections() == 0) {
        return;
    }
    auto header = std::dynamic_pointer_cast<IndexCellViewModel>(collectionStorage_->headerModel(0));
    if (!header) {
        return;
    }
    header->update(update);
    if (header->isUpdated) {
        // The card alone is bound again.
        collectionStorage_->setSectionHeaderModel(header, 0);
    }
    // Runs even if the card did not change. The index's single value serves as both ends.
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
    // Chooses between two paths. With rows on 90 to 110, a batch on 90 to 110 binds only the
    // changed rows again; one on 85 to 110 moves every candle on the axis, so the header gets new
    // axis values and the whole table is reloaded. The bounds are compared exactly, without
    // tolerance.
    if (rows.front()->item.limits == limits) {
        applyCandlestickUpdates(updates, sortByPriceChange);
        return;
    }
    updateTableHeader(updates, limits);
    const auto rowsById = byId(rows);
    for (const CandlestickUpdateModel& update : updates) {
        const auto found = rowsById.constFind(QString::number(update.id));
        if (found == rowsById.constEnd()) {
            continue;
        }
        const auto& row = found.value();
        row->item.limits = limits;
        row->markUpdated(update);
        copyCandle(update, row->item.model);
    }
    // Sorted before the reload, so the table is drawn once in its final order.
    if (sortByPriceChange) {
        resortRows();
    }
    reloadTableView();
}

void UnderlyingsListDataSource::applyCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates,
                                                        bool sortByPriceChange)
{
    if (tableStorage_->numberOfSections() == 0) {
        return;
    }
    // No limits are passed, so the header keeps its axis and is bound again only if the index
    // candle changed.
    updateTableHeader(updates, std::nullopt);
    const auto rows = itemsOf<CandlestickCellViewModel>(*tableStorage_);
    const auto rowsById = byId(rows);
    ChangedItems<CandlestickCellViewModel> changed;
    for (const CandlestickUpdateModel& update : updates) {
        const auto found = rowsById.constFind(QString::number(update.id));
        if (found == rowsById.constEnd()) {
            continue;
        }
        const auto& row = found.value();
        row->markUpdated(update);
        copyCandle(update, row->item.model);
        if (row->isUpdated) {
            changed.add(row);
        }
    }
    changed.reloadIn(*tableStorage_);
    if (sortByPriceChange) {
        resortRows();
    }
}

void UnderlyingsListDataSource::priceChangeRangeDidChange()
{
    // While widenColorRange() runs, the change is only noted; it makes the one reload itself. At
    // other times the reload follows at once.
    if (widening_) {
        rangeChanged_ = true;
        return;
    }
    reloadCollectionView();
}

// Section 0 must exist; both callers check this before the call.
void UnderlyingsListDataSource::updateTableHeader(const std::vector<CandlestickUpdateModel>& updates,
                                                  const std::optional<Limits>& limits)
{
    auto header = std::dynamic_pointer_cast<CandlestickHeaderViewModel>(tableStorage_->headerModel(0));
    if (!header) {
        return;
    }
    // New limits change the axis texts, so the header is bound again even when no update names the
    // index.
    bool changed = limits.has_value();
    if (const auto& candle = header->candlestickViewModel) {
        for (const CandlestickUpdateModel& update : updates) {
            if (QString::number(update.id) != candle->item.model.id) {
                continue;
            }
            if (limits) {
                candle->item.limits = *limits;
            }
            candle->markUpdated(update);
            copyCandle(update, candle->item.model);
            // Keeps an earlier change when a later update of the same batch brings nothing new.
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

void UnderlyingsListDataSource::widenColorRange(double lowest, double highest)
{
    // There is no manager until setUnderlyings() has run, and so no range to widen.
    if (!colorManager_) {
        return;
    }
    // Both ends may each report a new range, for example when -0.03 and 0.05 arrive on a range of
    // -0.01 to 0.02. The flag gathers the reports into one reload, and must be cleared before that
    // reload so that later reports get through.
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

void UnderlyingsListDataSource::resortTiles()
{
    auto tiles = itemsOf<UnderlyingCollectionCellViewModel>(*collectionStorage_);
    // The explicit return type gives the sort a reference into the view model; without it the
    // lambda would return a copy of the model.
    ProductSorting::sort(tiles, true,
                         [](const auto& tile) -> const UnderlyingDomainModel& { return tile->item.model; });
    moveToPositions(*collectionStorage_, tiles);
}

void UnderlyingsListDataSource::resortRows()
{
    auto rows = itemsOf<CandlestickCellViewModel>(*tableStorage_);
    ProductSorting::sort(rows, true, [](const auto& row) -> const CandlestickDomainModel& { return row->item.model; });
    moveToPositions(*tableStorage_, rows);
}

void UnderlyingsListDataSource::reloadCollectionView()
{
    // The delegate is held weakly because the presenter that plays this part owns the data source.
    // Once it is gone, the request is dropped.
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

void UnderlyingsListDataSource::openDetails(const K::StockDetails::ModuleType& moduleType)
{
    if (auto delegate = delegate_.lock()) {
        delegate->openDetails(moduleType);
    }
}
