#pragma once

// What the More menu tells the tab bar.
class MoreModuleDelegate
{
public:
    virtual ~MoreModuleDelegate() = default;

    // The user logged out on the settings screen opened from the menu.
    virtual void moreModuleDidLogout() = 0;
};
