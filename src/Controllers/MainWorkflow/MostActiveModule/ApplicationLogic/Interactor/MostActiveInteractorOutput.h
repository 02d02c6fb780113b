#pragma once

#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesReceiver.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <vector>

// What the most-traded warrants' interactor tells its presenter, on the main thread.
class MostActiveInteractorOutput : public SocketsUpdatesReceiver
{
public:
    // The list, sorted by traded volume.
    virtual void didLoadWarrants(const std::vector<WarrantDomainModel>& warrants) = 0;
    virtual void didFail(const ErrorBuilder& error) = 0;
    // Whether the screen is the one on top (the feed starts again after the foreground).
    virtual bool isViewOnTop() const = 0;

    void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>&) override { }
    void receiveCandlesticks(const std::vector<CandlestickUpdateModel>&, double, double) override { }
};
