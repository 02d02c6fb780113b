#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"
#include "Library/Constants/AlertModuleType.h"

#include <functional>
#include <memory>

class RequiredAuthorizationWireframe;
class SetAlertModuleDelegate;

// The ways out a product details page shares: the login gate in front of the bar's buttons and
// the alert editor behind it. Nothing happens once the page is gone.
class DetailsPageWireframe : public BaseWireframe
{
public:
    DetailsPageWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                         std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~DetailsPageWireframe() override;

    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const { return gate_.get(); }

    // Behind the login gate: the alert editor for the product, with the delegate (held weakly), as
    // the root of a new navigation controller presented full screen from the page.
    void openSetAlert(const K::AlertModuleType& type, const std::weak_ptr<SetAlertModuleDelegate>& delegate);
    // Behind the login gate: the action, run at once for a subscriber, else after a successful
    // login.
    void performAuthorized(std::function<void()> action);

private:
    std::unique_ptr<RequiredAuthorizationWireframe> gate_;
};
