#pragma once

#include "Library/Constants/Chart.h"

// What the full-screen chart's view tells its view controller.
class LandscapeChartViewDelegate
{
public:
    virtual ~LandscapeChartViewDelegate() = default;

    // A period to show: a tab tap, or the period the screen was opened with.
    virtual void didSelectPeriod(K::Chart::Period period) = 0;
    virtual void didTapBack() = 0;
};
