#pragma once

#include "Controllers/MainWorkflow/Performance/PerformanceModule.h"

// Builds the performance page of a detail page: its controller, with no product yet, and its
// presenter as the input through which the detail page hands over the product and its live
// updates. The caller owns the returned controller until it shows it.
class PerformanceAssembly
{
public:
    virtual ~PerformanceAssembly() = default;

    virtual PerformanceModule buildModule() = 0;
};
