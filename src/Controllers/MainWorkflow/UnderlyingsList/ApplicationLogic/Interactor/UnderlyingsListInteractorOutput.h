#pragma once

#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesReceiver.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <optional>
#include <vector>

// What the share list's interactor tells its presenter, on the main thread.
class UnderlyingsListInteractorOutput : public SocketsUpdatesReceiver
{
public:
    // The sorted list and its index.
    virtual void didLoadUnderlyings(const std::vector<UnderlyingDomainModel>& underlyings,
                                    const IndexDomainModel& index)
        = 0;
    // The sorted rows, the index's own candle and the axis bounds (percent).
    virtual void didLoadCandlesticks(const std::vector<CandlestickDomainModel>& candlesticks,
                                     const std::optional<CandlestickDomainModel>& indexCandlestick, double min,
                                     double max)
        = 0;
    virtual void didFailLoading(const ErrorBuilder& error) = 0;
    // A live or refreshed price of the index.
    virtual void receiveIndexUpdate(const ProductUpdateModel& update) = 0;
    // Whether the list's controller is the child of the screen on top.
    virtual bool isParentOnTop() const = 0;
};
