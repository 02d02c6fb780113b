#pragma once

#include "CandlestickUpdateModel.h"
#include "ProductUpdateModel.h"

#include <vector>

// The presenter side of a live screen: gets the batches of updates on the main thread, in
// arrival order, and applies them in that order.
class SocketsUpdatesReceiver
{
public:
    virtual ~SocketsUpdatesReceiver() = default;

    virtual void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) = 0;
    virtual void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates) = 0;
    // Reloaded candles with the new bounds of the chart axis (in percent).
    virtual void receiveCandlesticks(const std::vector<CandlestickUpdateModel>& candlesticks, double min, double max)
        = 0;
};
