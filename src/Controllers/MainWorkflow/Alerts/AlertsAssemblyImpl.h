/*
 * Implements the alerts list's builder on top of the factories reached through BaseAssembly.
 */
#pragma once

#include "Controllers/MainWorkflow/Alerts/AlertsAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class AlertsAssemblyImpl : public BaseAssembly, public AlertsAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule() override;
};
