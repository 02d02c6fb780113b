#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"

#include <memory>

class SettingsModuleDelegate;

// The settings screen's presenter as its view controller and its opener see it. viewDidSetup
// (re)builds the table and reloads the profile; backSelected pops the screen.
class SettingsModuleInterface : public BaseModuleInterface
{
public:
    // The opener's delegate, held weakly.
    virtual void setModuleDelegate(std::weak_ptr<SettingsModuleDelegate> delegate) = 0;
    // A tap on the note that notifications are switched off.
    virtual void openNotificationSettings() = 0;
    // Logs out (the confirmed end of the logout path).
    virtual void logout() = 0;
};
