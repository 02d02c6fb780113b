#pragma once

#include "Controllers/MainWorkflow/MoreModule/MoreAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class MoreAssemblyImpl : public BaseAssembly, public MoreAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(std::weak_ptr<MoreModuleDelegate> moduleDelegate) override;
};
