#pragma once

class AcceptingDisclaimerModuleDelegate;

namespace ui {
class ViewController;
}

// Builds the first-run disclaimer acceptance. The delegate outlives the module (the root
// wireframe lives for the process).
class AcceptingDisclaimerAssembly
{
public:
    virtual ~AcceptingDisclaimerAssembly() = default;

    virtual ui::ViewController* buildModule(AcceptingDisclaimerModuleDelegate* moduleDelegate) = 0;
};
