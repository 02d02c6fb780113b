/*
 * Finds the controller the user sees by walking down from a starting one through containers and
 * presented layers. The window variant picks the start of that walk, the key-window variant picks
 * the window, and the parent check compares its result with a controller's parent.
 */
#include "Library/BaseModule/TopMostViewController.h"

#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/Window.h"

ui::ViewController* topMostViewController(ui::ViewController* c)
{
    while (c) {
        // Containers are tested before presentation, so a layer presented by the tab-bar or
        // navigation controller itself is not followed from here. Example: tab bar, then its
        // selected navigation controller, then the visible page, then the sheet that page
        // presents.
        if (auto* tabBar = qobject_cast<ui::TabBarController*>(c)) {
            ui::ViewController* selected = tabBar->selectedViewController();
            if (!selected)
                return c;
            c = selected;
        } else if (auto* navigation = qobject_cast<ui::NavigationController*>(c)) {
            ui::ViewController* visible = navigation->visibleViewController();
            if (!visible)
                return c;
            c = visible;
        } else if (ui::ViewController* presented = c->presentedViewController()) {
            c = presented;
        } else {
            return c;
        }
    }
    return c;
}

ui::ViewController* windowTopMostViewController(ui::Window* window)
{
    if (!window || !window->rootViewController())
        return nullptr;
    // The window's layers lie in the order they cover each other; the last one presents nothing.
    return topMostViewController(window->topPresentedViewController());
}

ui::ViewController* keyWindowTopMostViewController()
{
    return windowTopMostViewController(ui::Application::shared()->keyWindow());
}

bool isParentOnTop(const ui::ViewController* controller)
{
    ui::ViewController* top = keyWindowTopMostViewController();
    ui::ViewController* parent = controller ? controller->parentViewController() : nullptr;
    // With a controller on top, a null argument or a missing parent gives false; with none on top,
    // both give true.
    if (top)
        return parent && parent == top;
    return parent == nullptr;
}
