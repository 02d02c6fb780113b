#pragma once

class RequiredAuthorizationWireframe;

namespace ui {
class Window;
}

// The tab bar's event handler (its wireframe).
class TabBarModuleInterface
{
public:
    virtual ~TabBarModuleInterface() = default;

    // Builds the tab modules and makes the tab bar the window's root.
    virtual void installTabs(ui::Window* window) = 0;
    // Pops the navigation stack of the tab at the raw value to its root.
    virtual void popToRoot(int tab, bool animated) = 0;
    // The login gate of the gated tabs.
    virtual RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const = 0;
};
