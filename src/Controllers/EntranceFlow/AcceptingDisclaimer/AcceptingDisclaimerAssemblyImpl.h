/*
 * Builds the terms screen with the means it inherits from its base; buildModule() holds the whole
 * wiring.
 */
#pragma once

#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

class AcceptingDisclaimerAssemblyImpl : public BaseAssembly, public AcceptingDisclaimerAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(AcceptingDisclaimerModuleDelegate* moduleDelegate) override;
};
