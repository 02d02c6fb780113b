#pragma once

#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerModuleDelegate.h"

#include <QPointer>

#include <functional>

class AssemblyFactory;

namespace ui {
class Window;
}

// Puts the first screen into the window: the disclaimer acceptance of a first run, or the tab bar.
class RootWireframe : public AcceptingDisclaimerModuleDelegate
{
public:
    // The assembly factory and the window outlive the root wireframe (the composition keeps them).
    RootWireframe(AssemblyFactory* assemblyFactory, ui::Window* window);

    ui::Window* window() const;

    // Run once the main workflow is on screen; true when it follows an accepted disclaimer.
    std::function<void(bool)> onMainWorkFlow;

    // Installs the tab bar as the window's root, the tabs not on screen built after the first
    // frame; nothing without a window.
    void showMainWorkflow();
    // The disclaimer acceptance, in a navigation controller, as the window's root.
    void showAcceptingDisclaimer();

    void didAcceptDisclaimer() override;

private:
    AssemblyFactory* assemblyFactory_;
    QPointer<ui::Window> window_;
};
