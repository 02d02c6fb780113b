#pragma once

#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

// What the performance page's interactor tells its presenter, on the main thread.
class PerformanceInteractorOutput
{
public:
    virtual ~PerformanceInteractorOutput() = default;

    virtual void didLoadPerformance(const ChartDataDomainModel& series) = 0;
    virtual void didFailToLoadPerformance(const ErrorBuilder& error) = 0;
};
