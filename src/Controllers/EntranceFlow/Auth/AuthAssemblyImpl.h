#pragma once

#include "Controllers/ModuleBase/BaseAssembly.h"
#include "Library/BaseModule/AuthAssembly.h"

// Builds the login module: its own user service and e-mail validator, the interactor, the
// controller with its activity service and error handler, the wireframe and the presenter. The
// module keeps the after-login action and the gate's close action as they are when it is built.
class AuthAssemblyImpl : public BaseAssembly, public AuthAssembly
{
public:
    using BaseAssembly::BaseAssembly;

    // Returns an AuthVC.
    ui::ViewController* buildModule(std::function<void()> onAuthorized,
                                    RequiredAuthorizationWireframe* requiredAuthorizationWireframe) override;
};
