#pragma once

class TabBarVC;

namespace ui {
class Window;
}

// Builds the tab bar for a window and installs it as the window's root.
class TabBarAssembly
{
public:
    virtual ~TabBarAssembly() = default;

    virtual TabBarVC* buildModule(ui::Window* window) = 0;
};
