#pragma once

#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"

// What the warrants filter tells the list that opened it, just before it closes itself.
class FilterModuleDelegate
{
public:
    virtual ~FilterModuleDelegate() = default;

    // The filter the user applied; the close button hands over nothing.
    virtual void filterApplied(const FilterDomainModel& filter) = 0;
};
