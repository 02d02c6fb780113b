#pragma once

#include "Controllers/MainWorkflow/TabBar/ApplicationLogic/TabBarModuleInterface.h"

class TabBarVC;

namespace ui {
class Window;
}

// Builds the tab bar for a window and installs it as the window's root.
class TabBarAssembly
{
public:
    virtual ~TabBarAssembly() = default;

    // Every tab's module is built at once.
    virtual TabBarVC* buildModule(ui::Window* window) = 0;
    // The first tab's module is built at once, each other one by work handed to `later` or when
    // its tab is selected, whichever comes first.
    virtual TabBarVC* buildModule(ui::Window* window, DeferredWork later) = 0;
};
