#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterRangesDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/ProductFilterModel.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <vector>

// What the mini-futures filter's loading tells its presenter.
class MiniFuturesFilterInteractorOutput
{
public:
    virtual ~MiniFuturesFilterInteractorOutput() = default;

    // The ranges of the chosen underlying and the searchable underlyings: the screen can be built.
    virtual void rangesLoaded(const MiniFuturesFilterRangesDomainModel& ranges,
                              const std::vector<ProductFilterModel>& products)
        = 0;
    // The chosen underlying's last traded price.
    virtual void currentPriceLoaded(double price) = 0;
    // A request failed (unchanged), or the service has no mini-futures for the underlying (905).
    virtual void loadingFailed(const ErrorBuilder& error) = 0;
};
