#pragma once

// What the settings table tells its view controller.
class SettingsControllerDelegate
{
public:
    virtual ~SettingsControllerDelegate() = default;

    // The note that notifications are switched off was tapped.
    virtual void notificationsDisabledRowTapped() = 0;
};
