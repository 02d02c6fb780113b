#pragma once

#include <functional>
#include <memory>

class SettingsModuleInterface;

namespace ui {
class ViewController;
}

// Builds the settings screen, ready to be pushed. `configure` gets the module's presenter before
// the controller is returned (the opener makes itself the module's delegate there). The caller owns
// the returned controller until it shows it.
class SettingsAssembly
{
public:
    using Configure = std::function<void(const std::shared_ptr<SettingsModuleInterface>&)>;

    virtual ~SettingsAssembly() = default;

    virtual ui::ViewController* buildModule(const Configure& configure) = 0;
};
