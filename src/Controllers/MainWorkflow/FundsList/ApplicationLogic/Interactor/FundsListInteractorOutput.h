#pragma once

#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/FundDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/TitleDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesReceiver.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <vector>

// What the fund list's interactor tells its presenter, on the main thread.
class FundsListInteractorOutput : public SocketsUpdatesReceiver
{
public:
    // The sorted list and its title.
    virtual void didLoadFunds(const std::vector<FundDomainModel>& funds, const TitleDomainModel& title) = 0;
    // The sorted rows and the axis bounds (percent).
    virtual void didLoadCandlesticks(const std::vector<CandlestickDomainModel>& candlesticks, double min, double max)
        = 0;
    // A refreshed title, as an update without identifier.
    virtual void didRefreshTitle(const ProductUpdateModel& update) = 0;
    virtual void didFailLoading(const ErrorBuilder& error) = 0;
    // Whether the list's controller is the child of the screen on top.
    virtual bool isParentOnTop() const = 0;
};
