#pragma once

#include <functional>
#include <memory>

class LandscapeChartModuleInterface;

namespace ui {
class ViewController;
}

// Builds the full-screen chart of one product. `configure` gets the module's presenter before the
// controller is returned: the opener sets its delegate, the tabs, the product and period and the
// title there. The caller owns the returned controller until it presents it.
class LandscapeChartAssembly
{
public:
    using Configure = std::function<void(const std::shared_ptr<LandscapeChartModuleInterface>&)>;

    virtual ~LandscapeChartAssembly() = default;

    virtual ui::ViewController* buildModule(const Configure& configure) = 0;
};
