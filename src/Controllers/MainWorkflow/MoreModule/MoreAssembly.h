#pragma once

#include <memory>

class MoreModuleDelegate;

namespace ui {
class ViewController;
}

// Builds the More menu, the root of the fifth tab; the delegate (the tab bar's wireframe) is held
// weakly. The caller puts the returned controller into a navigation controller as its root.
class MoreAssembly
{
public:
    virtual ~MoreAssembly() = default;

    virtual ui::ViewController* buildModule(std::weak_ptr<MoreModuleDelegate> moduleDelegate) = 0;
};
