#pragma once

#include "Library/BaseModule/AuthAssembly.h"
#include "Controllers/ModuleBase/BaseAssembly.h"

// Builds the login screen (a placeholder until the login module exists).
class AuthAssemblyImpl : public BaseAssembly, public AuthAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(std::function<void()> onAuthorized,
                                    RequiredAuthorizationWireframe* requiredAuthorizationWireframe) override;
};
