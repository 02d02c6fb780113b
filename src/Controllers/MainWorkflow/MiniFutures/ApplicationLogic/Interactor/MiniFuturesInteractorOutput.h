#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <vector>

// What the mini-futures list's loading tells its presenter.
class MiniFuturesInteractorOutput
{
public:
    virtual ~MiniFuturesInteractorOutput() = default;

    // One page, in the service's order (possibly empty).
    virtual void didLoadMiniFutures(const std::vector<MiniFutureDomainModel>& miniFutures) = 0;
    // The subscriber's saved filter: the presenter shows it and applies it.
    virtual void didLoadSavedFilter(const MiniFuturesFilterDomainModel& filter) = 0;
    virtual void didFailLoading(const ErrorBuilder& error) = 0;
};
