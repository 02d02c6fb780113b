#pragma once

#include <memory>

class MoreModuleDelegate;

namespace ui {
class ViewController;
}

// Builds the More menu tab; the delegate is held weakly.
class MoreAssembly
{
public:
    virtual ~MoreAssembly() = default;

    virtual ui::ViewController* buildModule(std::weak_ptr<MoreModuleDelegate> moduleDelegate) = 0;
};
