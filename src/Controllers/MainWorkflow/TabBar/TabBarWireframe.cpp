#include "Controllers/MainWorkflow/TabBar/TabBarWireframe.h"

#include "Controllers/MainWorkflow/Equities/EquitiesAssembly.h"
#include "Controllers/MainWorkflow/MarketsModule/MarketsAssembly.h"
#include "Controllers/MainWorkflow/MoreModule/MoreAssembly.h"
#include "Controllers/MainWorkflow/MostActiveModule/MostActiveAssembly.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Controllers/MainWorkflow/Watchlist/WatchlistAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/Window.h"

TabBarWireframe::TabBarWireframe(TabBarVC* tabBarVC, AssemblyFactory* assemblyFactory,
                                 std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : tabBarVC_(tabBarVC)
    , assemblyFactory_(assemblyFactory)
    , requiredAuthorizationWireframe_(std::move(requiredAuthorizationWireframe))
{
}

TabBarWireframe::~TabBarWireframe() = default;

TabBarVC* TabBarWireframe::tabBarVC() const
{
    return tabBarVC_;
}

void TabBarWireframe::installTabs(ui::Window* window)
{
    const QList<ui::ViewController*> roots = {
        assemblyFactory_->makeEquitiesAssembly()->buildModule(),
        assemblyFactory_->makeMarketsAssembly()->buildModule(),
        assemblyFactory_->makeWatchlistAssembly()->buildModule(),
        assemblyFactory_->makeMostActiveAssembly()->buildModule(),
        assemblyFactory_->makeMoreAssembly()->buildModule(weak_from_this()),
    };
    QList<ui::ViewController*> tabs;
    for (ui::ViewController* root : roots)
        tabs.append(new ui::NavigationController(root));

    if (tabBarVC_) {
        tabBarVC_->setViewControllers(tabs, true);
        tabBarVC_->selectedTabType = K::TabBar::ButtonType::equities;
        tabBarVC_->applySelectedTab();
    } else {
        qDeleteAll(tabs);
    }
    if (window)
        window->setRootViewController(tabBarVC_);
}

void TabBarWireframe::popToRoot(int tab, bool animated)
{
    if (!tabBarVC_)
        return;
    const QList<ui::ViewController*> pages = tabBarVC_->viewControllers();
    if (tab < 0 || tab >= pages.size())
        return;
    if (auto* navigation = qobject_cast<ui::NavigationController*>(pages.at(tab)))
        navigation->popToRootViewController(animated);
}

void TabBarWireframe::moreModuleDidLogout()
{
    if (!tabBarVC_)
        return;
    tabBarVC_->selectedTabType = K::TabBar::ButtonType::equities;
    tabBarVC_->applySelectedTab();
}
