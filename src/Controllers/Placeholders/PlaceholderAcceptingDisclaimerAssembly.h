#pragma once

#include "Controllers/Placeholders/AcceptingDisclaimerAssembly.h"
#include "Library/BaseModule/BaseAssembly.h"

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
