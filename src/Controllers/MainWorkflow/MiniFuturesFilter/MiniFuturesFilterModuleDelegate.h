#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"

// What the mini-futures filter tells the list that opened it, just before it closes itself.
class MiniFuturesFilterModuleDelegate
{
public:
    virtual ~MiniFuturesFilterModuleDelegate() = default;

    // The filter the user applied; the close button hands over nothing.
    virtual void filterApplied(const MiniFuturesFilterDomainModel& filter) = 0;
};
