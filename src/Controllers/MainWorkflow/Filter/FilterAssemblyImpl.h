#pragma once

#include "Controllers/MainWorkflow/Filter/FilterAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class FilterAssemblyImpl : public BaseAssembly, public FilterAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const Configure& configure) override;
};
