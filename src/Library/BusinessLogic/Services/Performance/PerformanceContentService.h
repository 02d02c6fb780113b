#pragma once

#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/Constants/Chart.h"
#include "Library/Constants/Errors/Single.h"

#include <QString>

// The performance chart series of any product. The stream issues its request when subscribed
// and delivers on the main thread; a long series comes reduced to what a chart can draw (at most
// ChartSeriesReduction's points, its time and value ranges kept).
class PerformanceContentService
{
public:
    virtual ~PerformanceContentService() = default;

    virtual Single<ChartDataDomainModel> loadPerformance(const QString& productId, K::Chart::Period period) = 0;
};
