/*
 * Fills the tab bar with one navigation stack per tab and builds their root modules at once or
 * later. pending_ marks the stacks that still lack a root; the deferred chain and a selection both
 * go through prepareTab, which clears the mark, so whichever comes second finds nothing to do. A
 * tab number is a ButtonType raw value and also the index into pending_ and the controller list.
 */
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

#include <algorithm>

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
    installTabs(window, {});
}

void TabBarWireframe::installTabs(ui::Window* window, DeferredWork later)
{
    const int first = K::TabBar::rawValue(K::TabBar::ButtonType::equities);
    QList<ui::ViewController*> tabs;
    for (int tab = 0; tab < K::TabBar::kButtonTypeCount; ++tab) {
        // With deferred work only equities (0) is due now, so pending_ ends up as false, true,
        // true, true, true.
        const bool now = !later || tab == first;
        pending_.at(tab) = !now;
        tabs.append(new ui::NavigationController(now ? buildRoot(tab) : nullptr));
    }

    if (tabBarVC_) {
        tabBarVC_->setViewControllers(tabs, true);
        tabBarVC_->selectedTabType = K::TabBar::ButtonType::equities;
        tabBarVC_->applySelectedTab();
    } else {
        // Without a tab bar nobody takes over the controllers, so they are deleted here. Clearing
        // pending_ then leaves buildNextPending nothing to hand over.
        qDeleteAll(tabs);
        pending_ = {};
    }
    if (window)
        window->setRootViewController(tabBarVC_);
    if (later)
        buildNextPending(later);
}

ui::ViewController* TabBarWireframe::buildRoot(int tab)
{
    const std::optional<K::TabBar::ButtonType> type = K::TabBar::buttonTypeFromRawValue(tab);
    if (!type)
        return nullptr;
    switch (*type) {
    case K::TabBar::ButtonType::equities: return assemblyFactory_->makeEquitiesAssembly()->buildModule();
    case K::TabBar::ButtonType::internationalMarkets: return assemblyFactory_->makeMarketsAssembly()->buildModule();
    case K::TabBar::ButtonType::watchlist: return assemblyFactory_->makeWatchlistAssembly()->buildModule();
    case K::TabBar::ButtonType::mostActive: return assemblyFactory_->makeMostActiveAssembly()->buildModule();
    // The weak pointer is empty unless a shared_ptr already owns the wireframe, so tabs must not
    // be installed from its constructor.
    case K::TabBar::ButtonType::other: return assemblyFactory_->makeMoreAssembly()->buildModule(weak_from_this());
    }
    return nullptr;
}

void TabBarWireframe::prepareTab(int tab)
{
    // Out-of-range numbers and tabs already built do nothing, so callers need not check first.
    if (tab < 0 || tab >= K::TabBar::kButtonTypeCount || !pending_.at(tab))
        return;
    // Cleared before the build, so a nested call for the same tab stops at the guard above.
    pending_.at(tab) = false;
    if (!tabBarVC_)
        return;
    // Whatever was pushed onto the waiting tab meanwhile stays above its root.
    if (auto* navigation = qobject_cast<ui::NavigationController*>(tabBarVC_->viewControllers().value(tab)))
        navigation->setViewControllers(QList<ui::ViewController*> { buildRoot(tab) } + navigation->viewControllers(),
                                       false);
}

void TabBarWireframe::buildNextPending(const DeferredWork& later)
{
    // Searched afresh at each step, so a tab built by a selection in the meantime is passed over.
    const auto next = std::find(pending_.begin(), pending_.end(), true);
    if (next == pending_.end())
        return;
    std::weak_ptr<TabBarWireframe> weakSelf = weak_from_this();
    // With tabs 1 to 4 waiting, the first job builds 1 and hands over 2, which leaves the main
    // thread free between builds. The job holds the wireframe weakly, so the chain ends once the
    // wireframe is gone.
    later([weakSelf, later, tab = int(next - pending_.begin())] {
        if (auto self = weakSelf.lock()) {
            self->prepareTab(tab);
            self->buildNextPending(later);
        }
    });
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
    // Equities is not a gated tab, so it can be applied directly without passing the login gate.
    tabBarVC_->selectedTabType = K::TabBar::ButtonType::equities;
    tabBarVC_->applySelectedTab();
}
