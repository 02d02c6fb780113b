#pragma once

#include "Controllers/MainWorkflow/Equities/EquitiesAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Builds the Equities tab: the two share lists and the two fund lists through their own
// assemblies, and the tab's roles over them.
class EquitiesAssemblyImpl : public BaseAssembly, public EquitiesAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule() override;
};
