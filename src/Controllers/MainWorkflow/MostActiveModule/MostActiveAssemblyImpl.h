#pragma once

#include "Controllers/MainWorkflow/MostActiveModule/MostActiveAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Builds the most-traded warrants list over the service factory's warrant service and a facade of
// its own on the price feed.
class MostActiveAssemblyImpl : public BaseAssembly, public MostActiveAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule() override;
};
