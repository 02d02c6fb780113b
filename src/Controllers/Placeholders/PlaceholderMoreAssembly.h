#pragma once

#include "Controllers/MainWorkflow/More/MoreAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Until the More menu exists: a placeholder screen with its name.
class PlaceholderMoreAssembly : public BaseAssembly, public MoreAssembly
{
public:
    static constexpr const char* kModuleName = "More";

    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(std::weak_ptr<MoreModuleDelegate> moduleDelegate) override;
};
