/*
 * Creates the tab bar controller, its login gate and its wireframe, then has the wireframe fill
 * and install the tabs. Both overloads share this one path.
 */
#include "Controllers/MainWorkflow/TabBar/TabBarAssemblyImpl.h"

#include "Controllers/MainWorkflow/TabBar/TabBarWireframe.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"

TabBarVC* TabBarAssemblyImpl::buildModule(ui::Window* window)
{
    // An empty DeferredWork tests false in installTabs, so no tab is left waiting.
    return buildModule(window, {});
}

TabBarVC* TabBarAssemblyImpl::buildModule(ui::Window* window, DeferredWork later)
{
    auto* tabBar = new TabBarVC();
    auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory()->makeAuthAssembly());
    auto wireframe = std::make_shared<TabBarWireframe>(tabBar, assemblyFactory(), std::move(gate));
    // Set before installTabs, whose first selection already calls back through eventHandler.
    tabBar->eventHandler = wireframe;
    // The bar is built with the view, before the first selection marks its buttons.
    tabBar->loadViewIfNeeded();
    wireframe->installTabs(window, std::move(later));
    return tabBar;
}
