#pragma once

#include <functional>
#include <memory>

class FilterModuleInterface;

namespace ui {
class ViewController;
}

// Builds the warrants filter. `configure` gets the module's presenter before the controller is
// returned: the opener hands it the list's filter, the list's kind and itself as the delegate
// that hears the applied filter. Openers put the returned controller as the root of a new
// navigation controller presented full screen; they own it until then.
class FilterAssembly
{
public:
    using Configure = std::function<void(const std::shared_ptr<FilterModuleInterface>&)>;

    virtual ~FilterAssembly() = default;

    virtual ui::ViewController* buildModule(const Configure& configure) = 0;
};
