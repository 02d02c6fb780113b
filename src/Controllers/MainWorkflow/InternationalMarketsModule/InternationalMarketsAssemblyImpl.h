#pragma once

#include "Controllers/MainWorkflow/InternationalMarketsModule/InternationalMarketsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Builds the international indices page over the index service and a facade of its own on the
// price feed.
class InternationalMarketsAssemblyImpl : public BaseAssembly, public InternationalMarketsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule() override;
};
