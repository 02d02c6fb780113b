#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

// Leaving the full-screen chart: back, by dismissing it.
class LandscapeChartWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;
};
