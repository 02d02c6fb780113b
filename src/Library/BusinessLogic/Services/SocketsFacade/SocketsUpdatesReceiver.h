#pragma once

#include "CandlestickUpdateModel.h"
#include "ProductUpdateModel.h"

#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"

#include <QList>

#include <vector>

// The presenter side of a live screen: gets the batches of updates on the main thread, in
// arrival order, and applies them in that order.
class SocketsUpdatesReceiver
{
public:
    virtual ~SocketsUpdatesReceiver() = default;

    virtual void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) = 0;
    virtual void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>& updates) = 0;
    // Reloaded candles with the new bounds of the chart axis.
    virtual void receiveCandlesticks(const QList<CandlestickDomainModel>& candlesticks, double min, double max) = 0;
};
