#pragma once

#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

// What the full-screen chart's interactor tells its presenter, on the main thread.
class LandscapeChartInteractorOutput
{
public:
    virtual ~LandscapeChartInteractorOutput() = default;

    virtual void didLoadPerformance(const ChartDataDomainModel& series) = 0;
    virtual void didFailToLoadPerformance(const ErrorBuilder& error) = 0;
};
