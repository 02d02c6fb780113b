#pragma once

// What the settings screen tells whoever opened it.
class SettingsModuleDelegate
{
public:
    virtual ~SettingsModuleDelegate() = default;

    // The user logged out; the screen closes itself next.
    virtual void settingsModuleDidLogout() = 0;
};
