#pragma once

#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Until the disclaimer module exists: a placeholder screen whose "Accept" stores the acceptance
// ("kDisclaimerKey") and tells the delegate.
class PlaceholderAcceptingDisclaimerAssembly : public BaseAssembly, public AcceptingDisclaimerAssembly
{
public:
    static constexpr const char* kModuleName = "Disclaimer";
    static constexpr const char* kDisclaimerKey = "kDisclaimerKey";

    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(AcceptingDisclaimerModuleDelegate* moduleDelegate) override;
};
