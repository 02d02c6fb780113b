#pragma once

#include "Controllers/MainWorkflow/MarketsModule/MarketsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Builds the Markets tab with its pages, and the cryptocurrency list, which starts loading at once.
class MarketsAssemblyImpl : public BaseAssembly, public MarketsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule() override;
};
