#pragma once

#include <functional>

class RequiredAuthorizationWireframe;

namespace ui {
class ViewController;
}

// Builds the login module. The module closes itself after a login with the subscriber status and
// then runs onAuthorized; left by its close control, it runs the gate's onClose (as the gate has
// it when the module is built) and never onAuthorized. The caller owns the returned controller
// until it presents it.
class AuthAssembly
{
public:
    virtual ~AuthAssembly() = default;

    virtual ui::ViewController* buildModule(std::function<void()> onAuthorized,
                                            RequiredAuthorizationWireframe* requiredAuthorizationWireframe)
        = 0;
};
