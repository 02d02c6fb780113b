#pragma once

#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesReceiver.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

// What the warrant details page's interactor tells its presenter, on the main thread. Batches of
// price updates (receiveProductUpdates) arrive whole, in arrival order; the candle operations are
// never called.
class WarrantDetailsInteractorOutput : public SocketsUpdatesReceiver
{
public:
    // The loaded warrant, after it was stored and the live prices started.
    virtual void didLoadWarrant(const WarrantDomainModel& warrant) = 0;
    // A load answered without a warrant: the page stays empty.
    virtual void didLoadNoWarrant() = 0;
    // A watchlist request succeeded: the warrant is on the watchlist now, or no longer.
    virtual void didChangeWatchlistState(bool isInWatchList) = 0;
    // A load or a watchlist request failed.
    virtual void didFail(const ErrorBuilder& error) = 0;
    // Whether the page is the top-most view controller.
    virtual bool isViewOnTop() const = 0;
};
