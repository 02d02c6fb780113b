#pragma once

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/PriceListStorage.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickRangeCalculationService.h"
#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/CandlestickUpdateModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesAdapter.h"
#include "Platform/Core/MainQueue.h"

#include <utility>
#include <vector>

// What the share and fund lists' refreshes do alike with an answer: make it price updates and hand
// them, on the main queue, to the output that `outputOf()` finds then (none once the interactor or
// its output is gone).
namespace PriceListRefresh {

// The list's records, as product updates for `receiveProductUpdates`. An update carries the
// record's own price time, none when the record has none (not the adapter's "now"), so the list
// can tell a stale reload from a newer one.
template<typename Record, typename OutputOf>
auto products(OutputOf outputOf)
{
    return [outputOf](std::vector<Record> records) {
        std::vector<ProductUpdateModel> updates;
        updates.reserve(records.size());
        for (const Record& record : records) {
            ProductUpdateModel update = SocketsUpdatesAdapter::makeProductUpdate(record);
            update.priceUpdate = PriceListStorage::priceTimeOf(record);
            updates.push_back(std::move(update));
        }
        MainQueue::async([outputOf, updates = std::move(updates)] {
            if (auto out = outputOf()) {
                out->receiveProductUpdates(updates);
            }
        });
    };
}

// The candle list, as candle updates with the bounds of its axis, for `receiveCandlesticks`.
template<typename OutputOf>
auto candlesticks(OutputOf outputOf)
{
    return [outputOf](std::vector<CandlestickDomainModel> candlesticks) {
        MainQueue::async([outputOf, candlesticks = std::move(candlesticks)] {
            auto out = outputOf();
            if (!out) {
                return;
            }
            std::vector<CandlestickUpdateModel> updates;
            updates.reserve(candlesticks.size());
            for (const CandlestickDomainModel& candlestick : candlesticks) {
                updates.push_back(SocketsUpdatesAdapter::makeCandlestickUpdate(candlestick));
            }
            const auto [min, max] = CandlestickRangeCalculationService().bounds(candlesticks);
            out->receiveCandlesticks(updates, min, max);
        });
    };
}

} // namespace PriceListRefresh
