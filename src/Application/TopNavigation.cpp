#include "TopNavigation.h"

#include "Library/BaseModule/TopMostViewController.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TabBarController.h"
#include "Platform/Widgets/ViewController.h"
#include "Platform/Widgets/Window.h"

#include <QPointer>

bool isModal(const ui::ViewController* controller)
{
    if (!controller) {
        return false;
    }
    if (const ui::ViewController* presenting = controller->presentingViewController();
        presenting && presenting->presentedViewController() == controller) {
        return true;
    }
    if (const ui::NavigationController* navigation = controller->navigationController()) {
        if (const ui::ViewController* presenting = navigation->presentingViewController();
            presenting && presenting->presentedViewController() == navigation) {
            return true;
        }
    }
    if (const ui::TabBarController* tabBar = controller->tabBarController()) {
        if (qobject_cast<const ui::TabBarController*>(tabBar->presentingViewController())) {
            return true;
        }
    }
    return false;
}

ui::NavigationController* enclosingNavigationController(ui::ViewController* controller)
{
    if (!controller) {
        return nullptr;
    }
    if (auto* navigation = qobject_cast<ui::NavigationController*>(controller)) {
        return navigation;
    }
    return controller->navigationController();
}

void withTopNavigationController(ui::Window* window, std::function<void(ui::NavigationController*)> action)
{
    if (!window || !window->rootViewController()) {
        return;
    }
    ui::ViewController* top = windowTopMostViewController(window);
    if (isModal(top)) {
        QPointer<ui::Window> guardedWindow(window);
        top->dismiss(false, [guardedWindow, action = std::move(action)] {
            if (!guardedWindow || !guardedWindow->rootViewController()) {
                return;
            }
            action(enclosingNavigationController(windowTopMostViewController(guardedWindow)));
        });
        return;
    }
    action(enclosingNavigationController(top));
}
