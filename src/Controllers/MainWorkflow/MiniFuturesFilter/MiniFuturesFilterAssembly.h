#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleType.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"

#include <functional>
#include <memory>
#include <optional>

class MiniFuturesFilterModuleDelegate;
class MiniFuturesFilterModuleInterface;

namespace ui {
class ViewController;
}

// Builds the mini-futures filter. The delegate (held weakly) hears the applied filter; the filter
// is the one in force on the list and the kind is the list's (one underlying's mini-futures give
// the "All mini futures" row, every other kind and none the underlying search). The closure form
// gets the module's presenter before the controller is returned and configures it. Openers put
// the returned controller as the root of a new navigation controller presented full screen; they
// own it until then.
class MiniFuturesFilterAssembly
{
public:
    using Configure = std::function<void(const std::shared_ptr<MiniFuturesFilterModuleInterface>&)>;

    virtual ~MiniFuturesFilterAssembly() = default;

    virtual ui::ViewController* buildModule(std::weak_ptr<MiniFuturesFilterModuleDelegate> moduleDelegate,
                                            const std::optional<MiniFuturesFilterDomainModel>& filter,
                                            std::optional<K::MiniFutures::ModuleType> moduleType)
        = 0;
    virtual ui::ViewController* buildModule(const Configure& configure) = 0;
};
