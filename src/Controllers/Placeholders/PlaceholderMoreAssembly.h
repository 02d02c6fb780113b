#pragma once

#include "Controllers/Placeholders/MoreAssembly.h"
#include "Library/BaseModule/BaseAssembly.h"

// Until the More menu exists: a placeholder screen with its name.
class PlaceholderMoreAssembly : public BaseAssembly, public MoreAssembly
{
public:
    static constexpr const char* kModuleName = "More";

    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(std::weak_ptr<MoreModuleDelegate> moduleDelegate) override;
};
