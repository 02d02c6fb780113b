#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

#include <memory>

class RequiredAuthorizationWireframe;
class SetAlertModuleDelegate;

namespace K {
class AlertModuleType;
}

// Leaving the alerts list: back pops it from the More tab's stack; a product opens the alert
// editor as the root of a new navigation controller presented full screen. The login gate is kept
// for the module's life; the list itself opens nothing through it.
class AlertsWireframe : public BaseWireframe
{
public:
    AlertsWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~AlertsWireframe() override;

    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const
    {
        return requiredAuthorizationWireframe_.get();
    }

    // The editor for the product, telling `delegate` (held weakly) of saves and deletions. Nothing
    // when the list is gone or already presents a screen.
    void presentSetAlert(const K::AlertModuleType& alertType, std::weak_ptr<SetAlertModuleDelegate> delegate);

private:
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe_;
};
