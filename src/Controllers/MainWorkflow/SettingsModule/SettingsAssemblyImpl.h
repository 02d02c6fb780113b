/*
 * Declares the assembly that builds the settings module with the factories its base class
 * provides.
 */
#pragma once

#include "Controllers/MainWorkflow/SettingsModule/SettingsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class SettingsAssemblyImpl : public BaseAssembly, public SettingsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const Configure& configure) override;
};
