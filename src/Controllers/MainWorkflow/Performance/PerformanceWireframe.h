#pragma once

#include "Controllers/MainWorkflow/LandscapeChart/LandscapeChartAssembly.h"
#include "Controllers/ModuleBase/BaseWireframe.h"

struct FilterDomainModel;

// Leaving the performance page: the top warrants of its product, pushed on the page's navigation
// stack, and the full-screen chart, presented over everything.
class PerformanceWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    // The warrants list in its top-warrants mode with the filter applied. Nothing without a
    // navigation controller above the page.
    void openTopWarrants(const FilterDomainModel& filter);
    // Builds the full-screen chart (the closure sets it up before it is shown) and presents it
    // full screen from the page. Nothing when the page is gone.
    void openLandscapeChart(const LandscapeChartAssembly::Configure& configure);
};
