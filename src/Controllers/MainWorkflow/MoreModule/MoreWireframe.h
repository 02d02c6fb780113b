#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

#include <memory>

class RequiredAuthorizationWireframe;
class SettingsModuleDelegate;

// Opens the menu's screens on the tab's navigation stack (alerts and settings behind the login
// gate) and presents the log screen. Every operation does nothing once the menu is gone.
class MoreWireframe : public BaseWireframe
{
public:
    MoreWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                  std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~MoreWireframe() override;

    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const
    {
        return requiredAuthorizationWireframe_.get();
    }

    // The full warrants list.
    void openWarrants();
    // The full mini-futures list.
    void openMiniFutures();
    // A subscriber gets the alerts list at once, anyone else after a login; nothing when the login
    // is closed.
    void openAlerts();
    // As openAlerts, for the settings screen, whose module delegate becomes the given one (weakly).
    void openSettings(std::weak_ptr<SettingsModuleDelegate> moduleDelegate);
    void openContact();
    void openDisclaimers();
    // The log screen, the root of a navigation controller of its own, presented full screen.
    void openLogs();

private:
    void push(ui::ViewController* page);

    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe_;
};
