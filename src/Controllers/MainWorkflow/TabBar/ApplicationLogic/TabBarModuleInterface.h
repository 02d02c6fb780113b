#pragma once

#include <functional>

class RequiredAuthorizationWireframe;

namespace ui {
class Window;
}

// Hands work over to run later on the main thread (after the first frame, at launch); work handed
// over from such work runs later again.
using DeferredWork = std::function<void(std::function<void()>)>;

// The tab bar's event handler (its wireframe).
class TabBarModuleInterface
{
public:
    virtual ~TabBarModuleInterface() = default;

    // Builds the tab modules and makes the tab bar the window's root.
    virtual void installTabs(ui::Window* window) = 0;
    // Builds the module of the tab at the raw value if it is still waiting to be built; called
    // before the tab is shown.
    virtual void prepareTab(int tab) = 0;
    // Pops the navigation stack of the tab at the raw value to its root.
    virtual void popToRoot(int tab, bool animated) = 0;
    // The login gate of the gated tabs.
    virtual RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const = 0;
};
