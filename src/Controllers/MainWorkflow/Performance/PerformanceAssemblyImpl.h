/*
 * Declares the performance page's builder, which takes its constructors from BaseAssembly.
 */
#pragma once

#include "Controllers/MainWorkflow/Performance/PerformanceAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class PerformanceAssemblyImpl : public BaseAssembly, public PerformanceAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    PerformanceModule buildModule() override;
};
