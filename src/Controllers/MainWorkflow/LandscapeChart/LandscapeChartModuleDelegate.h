#pragma once

#include "Library/Constants/Chart.h"

// What the full-screen chart tells whoever opened it (the performance page).
class LandscapeChartModuleDelegate
{
public:
    virtual ~LandscapeChartModuleDelegate() = default;

    // The chart was closed showing this period.
    virtual void didCloseLandscapeChart(K::Chart::Period period) = 0;
};
