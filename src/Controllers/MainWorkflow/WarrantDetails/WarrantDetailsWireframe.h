#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

#include <functional>
#include <memory>

class RequiredAuthorizationWireframe;
class SetAlertModuleDelegate;

// The warrant details page's ways out: the alert editor and the login gate in front of the bar's
// buttons, and closing the page. Nothing happens once the page is gone.
class WarrantDetailsWireframe : public BaseWireframe
{
public:
    WarrantDetailsWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                            std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~WarrantDetailsWireframe() override;

    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const { return gate_.get(); }

    // Behind the login gate: the alert editor for the warrant, with the delegate (held weakly),
    // as the root of a new navigation controller presented full screen from the page.
    void presentSetAlert(const WarrantDomainModel& warrant, const std::weak_ptr<SetAlertModuleDelegate>& delegate);
    // Behind the login gate: the action, run at once for a subscriber, else after a successful
    // login.
    void performAuthorized(std::function<void()> action);

private:
    std::unique_ptr<RequiredAuthorizationWireframe> gate_;
};
