#pragma once

class AcceptingDisclaimerModuleDelegate;

namespace ui {
class ViewController;
}

// Builds the first-run terms screen. The delegate outlives the module (the root wireframe lives
// for the process). The caller owns the returned controller until it shows it.
class AcceptingDisclaimerAssembly
{
public:
    virtual ~AcceptingDisclaimerAssembly() = default;

    virtual ui::ViewController* buildModule(AcceptingDisclaimerModuleDelegate* moduleDelegate) = 0;
};
