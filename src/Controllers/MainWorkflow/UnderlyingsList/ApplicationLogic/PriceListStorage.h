#pragma once

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/PriceListIndex.h"
#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/CandlestickUpdateModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/Extensions/PriceTimeMerge.h"
#include "Platform/Widgets/MemoryStorage.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What the share and fund lists' data sources do alike to the items of section 0 of a memory
// storage: read them by view-model type, find them through the list's index (PriceListIndex),
// bind the ones a batch changed once each, and move them to the positions of a new order.
namespace PriceListStorage {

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

// The items a batch changed, each bound again once when the batch is applied, in the order of
// their first change.
template<typename ViewModel>
class ChangedItems
{
public:
    void add(const std::shared_ptr<ViewModel>& item)
    {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) {
            items_.push_back(item);
        }
    }
    // Each item is looked for first at its position in the list's order.
    void reloadIn(ui::MemoryStorage& storage) const
    {
        for (const auto& item : items_) {
            storage.reloadItem(item, ui::IndexPath { 0, item->item.position });
        }
    }

private:
    std::vector<std::shared_ptr<ViewModel>> items_;
};

// The time of a record's price, as the service sent it.
inline std::optional<QDateTime>& priceTimeOf(UnderlyingDomainModel& model)
{
    return model.priceUpdateTime;
}
inline std::optional<QDateTime>& priceTimeOf(FundDomainModel& model)
{
    return model.priceDateTime;
}
inline const std::optional<QDateTime>& priceTimeOf(const UnderlyingDomainModel& model)
{
    return model.priceUpdateTime;
}
inline const std::optional<QDateTime>& priceTimeOf(const FundDomainModel& model)
{
    return model.priceDateTime;
}

inline void copyCandle(const CandlestickUpdateModel& update, CandlestickDomainModel& model)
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
    std::vector<ui::ViewModelPtr> current = storage.items(0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto found = std::find(current.begin(), current.end(), ui::ViewModelPtr(items[i]));
        if (found == current.end()) {
            continue;
        }
        const int row = int(found - current.begin());
        if (row != int(i)) {
            storage.moveItem({ 0, row }, { 0, int(i) });
            ui::ViewModelPtr moved = *found;
            current.erase(found);
            current.insert(current.begin()
                               + std::min<std::ptrdiff_t>(std::ptrdiff_t(i), std::ptrdiff_t(current.size())),
                           std::move(moved));
        }
    }
}

// Sorts the items of section 0 by price change and moves the ones out of place.
template<typename ViewModel>
void resortByPriceChange(ui::MemoryStorage& storage)
{
    auto items = itemsOf<ViewModel>(storage);
    ProductSorting::sort(
        items, true, [](const auto& item) -> const auto& { return item->item.model; });
    moveToPositions(storage, items);
}

// Copies each price into the first tile of its product (updates of other products are dropped),
// in batch order, and binds every tile that changed once. A price older than the tile's is
// stale and left out (PriceTimeMerge), so a reload taken before a feed update cannot step the
// tile back.
template<typename ViewModel>
void applyPrices(ui::MemoryStorage& storage, PriceListIndex<ViewModel>& tilesById,
                 const std::vector<ProductUpdateModel>& updates)
{
    ChangedItems<ViewModel> changed;
    for (const ProductUpdateModel& update : updates) {
        const std::shared_ptr<ViewModel> tile = tilesById.find(QString::number(update.id));
        if (!tile) {
            continue;
        }
        std::optional<QDateTime>& priceTime = priceTimeOf(tile->item.model);
        if (PriceTimeMerge::isStale(update.priceUpdate, priceTime)) {
            continue;
        }
        tile->computeIsUpdated(update);
        tile->item.model.priceChangePct = update.priceChangePct;
        tile->item.model.lastTraded = update.lastTraded;
        if (update.priceUpdate) {
            priceTime = update.priceUpdate;
        }
        if (tile->isUpdated) {
            changed.add(tile);
        }
    }
    changed.reloadIn(storage);
}

// Copies each candle into the first row of its product, in batch order. With `limits`, every
// matched row takes them and nothing is bound (the caller reloads the table); without, every row
// that changed is bound once.
template<typename ViewModel>
void applyCandles(ui::MemoryStorage& storage, PriceListIndex<ViewModel>& rowsById,
                  const std::vector<CandlestickUpdateModel>& updates,
                  const std::optional<std::pair<double, double>>& limits)
{
    ChangedItems<ViewModel> changed;
    for (const CandlestickUpdateModel& update : updates) {
        const std::shared_ptr<ViewModel> row = rowsById.find(QString::number(update.id));
        if (!row) {
            continue;
        }
        if (limits) {
            row->item.limits = *limits;
        }
        row->markUpdated(update);
        copyCandle(update, row->item.model);
        if (row->isUpdated) {
            changed.add(row);
        }
    }
    if (!limits) {
        changed.reloadIn(storage);
    }
}

} // namespace PriceListStorage
