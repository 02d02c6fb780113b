#pragma once

#include "Controllers/MainWorkflow/MoreModule/MoreModuleDelegate.h"
#include "Controllers/MainWorkflow/TabBar/ApplicationLogic/TabBarModuleInterface.h"

#include <QPointer>

#include <memory>

class AssemblyFactory;
class TabBarVC;

// Builds the five tabs, pops a tab to its root and holds the gate of the gated tabs. The tab bar
// holds the wireframe; the wireframe holds the tab bar weakly.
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
    void popToRoot(int tab, bool animated) override;
    RequiredAuthorizationWireframe* requiredAuthorizationWireframe() const override
    {
        return requiredAuthorizationWireframe_.get();
    }

    // After a logout: back to the first tab.
    void moreModuleDidLogout() override;

    TabBarVC* tabBarVC() const;

private:
    QPointer<TabBarVC> tabBarVC_;
    AssemblyFactory* assemblyFactory_;
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe_;
};
