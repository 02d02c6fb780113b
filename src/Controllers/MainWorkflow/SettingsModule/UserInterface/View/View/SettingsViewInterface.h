#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

#include <functional>

// The settings screen as its presenter sees it.
class SettingsViewInterface : public BaseViewInterface
{
public:
    // Asks whether to log out; only the confirming answer runs the completion. Without a key
    // window to present on, nothing is shown.
    virtual void showLogoutAlert(std::function<void()> completion) = 0;
};
