#pragma once

#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <vector>

// What the warrants list's loading tells its presenter.
class WarrantsInteractorOutput
{
public:
    virtual ~WarrantsInteractorOutput() = default;

    // One page, in the service's order (possibly empty).
    virtual void didLoadWarrants(const std::vector<WarrantDomainModel>& warrants) = 0;
    virtual void didFailLoading(const ErrorBuilder& error) = 0;
    // The subscriber's saved filter: the presenter shows it and applies it.
    virtual void didLoadSavedFilter(const FilterDomainModel& filter) = 0;
};
