#pragma once

#include "Controllers/MainWorkflow/MoreModule/MoreModuleDelegate.h"
#include "Controllers/MainWorkflow/TabBar/ApplicationLogic/TabBarModuleInterface.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarButtonType.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class AssemblyFactory;
class TabBarVC;

namespace ui {
class ViewController;
}

// Builds the five tabs, pops a tab to its root and holds the gate of the gated tabs. The tab bar
// holds the wireframe; the wireframe holds the tab bar weakly.
//
// Installed with deferred work, only the first tab's module is built at once: each other tab's
// module is built by work handed to it, one tab at a time, or when the tab is selected, whichever
// comes first. Until then the tab's navigation stack is empty.
class TabBarWireframe : public TabBarModuleInterface,
                        public MoreModuleDelegate,
                        public std::enable_shared_from_this<TabBarWireframe>
{
public:
    // The assembly factory outlives the tab bar (the composition keeps it).
    TabBarWireframe(TabBarVC* tabBarVC, AssemblyFactory* assemblyFactory,
                    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe);
    ~TabBarWireframe() override;

    void installTabs(ui::Window* window) override;
    void installTabs(ui::Window* window, DeferredWork later);
    void prepareTab(int tab) override;
    void popToRoot(int tab, bool animated) override;
    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const override
    {
        return requiredAuthorizationWireframe_.get();
    }

    // After a logout: back to the first tab.
    void moreModuleDidLogout() override;

    TabBarVC* tabBarVC() const;

private:
    ui::ViewController* buildRoot(int tab);
    // Builds the next tab still waiting, then hands the one after it to `later`.
    void buildNextPending(const DeferredWork& later);

    QPointer<TabBarVC> tabBarVC_;
    // Which tabs wait for their module.
    std::array<bool, K::TabBar::kButtonTypeCount> pending_ {};
    AssemblyFactory* assemblyFactory_;
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe_;
};
