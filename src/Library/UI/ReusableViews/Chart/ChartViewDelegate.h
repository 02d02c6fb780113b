#pragma once

#include "Library/Constants/Chart.h"

// What a chart view tells its owner: a period tab chosen, and the expand button tapped.
class ChartViewDelegate
{
public:
    virtual ~ChartViewDelegate() = default;

    // Runs while the chart view's selectedTab() still holds the previous period.
    virtual void didSelectPeriod(K::Chart::Period period) = 0;
    virtual void didTapExpand() = 0;
};
