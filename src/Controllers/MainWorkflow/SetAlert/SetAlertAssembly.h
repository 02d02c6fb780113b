#pragma once

#include <functional>
#include <memory>

class SetAlertModuleInterface;

namespace ui {
class ViewController;
}

// Builds the alert editor of one product. `configure` gets the module's presenter before the
// controller is returned: the opener gives it the product (setAlertType) and, when it wants to hear
// of saves and deletions, itself as the module's delegate. Openers put the returned controller as
// the root of a new navigation controller presented full screen; they own it until then.
class SetAlertAssembly
{
public:
    using Configure = std::function<void(const std::shared_ptr<SetAlertModuleInterface>&)>;

    virtual ~SetAlertAssembly() = default;

    virtual ui::ViewController* buildModule(const Configure& configure) = 0;
};
