#pragma once

#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/UI/ReusableViews/Chart/LineChartData.h"

// The line a performance chart draws for a series, the same on the performance page and on the
// full-screen chart: one entry per point in the given order (x the point's date, y its value),
// labelled "DataSet", line #0097b9, the area below it filled with #096e91.
LineChartData performanceChartData(const ChartDataDomainModel& series);
