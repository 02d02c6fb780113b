#pragma once

#include "Controllers/ModuleBase/BaseAssembly.h"
#include "Library/BaseModule/AuthAssembly.h"

// Builds the login screen (a placeholder until the login module exists).
class AuthAssemblyImpl : public BaseAssembly, public AuthAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    ui::ViewController* buildModule(std::function<void()> onAuthorized,
                                    RequiredAuthorizationWireframe* requiredAuthorizationWireframe) override;
};
