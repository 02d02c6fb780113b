/*
 * Declares the assembly that builds a fresh set of editor objects on each buildModule call.
 */
#pragma once

#include "Controllers/MainWorkflow/SetAlert/SetAlertAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class SetAlertAssemblyImpl : public BaseAssembly, public SetAlertAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(const Configure& configure) override;
};
