/*
 * Builds the full-screen chart with the service and assembly factories it gets through
 * BaseAssembly.
 */
#pragma once

#include "Controllers/MainWorkflow/LandscapeChart/LandscapeChartAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class LandscapeChartAssemblyImpl : public BaseAssembly, public LandscapeChartAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const Configure& configure) override;
};
