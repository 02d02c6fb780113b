// Scene "alerts": the alerts list of the demo subscriber, pushed on the More tab's stack as the
// menu's Alerts row pushes it: the "MANAGE ALERTS" header with its "Delete all" button over the
// subscriber's three products (a share, a mutual fund and a warrant), each with its trash button:
//
//     dev-snapshot alerts --scale 2

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/Alerts/AlertsAssembly.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsVC.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsView.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssembly.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Library/UI/Appearance.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Platform/Widgets/NavigationBarAppearance.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QEventLoop>
#include <QPointer>

namespace {

// Signs in, builds the tab bar in a window, pushes the alerts list and waits for its rows before
// taking the picture. Each early return, like a wait that ends without rows, gives a null image,
// which the tool reports as a scene without a picture.
QImage render(const SceneRegistry::Options& options)
{
    // Declared first and so destroyed last: the session outlasts the factory and the window.
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    // The default bar appearance is shared by the whole process. Its value from before setup() is
    // put back on every return path, so that scenes rendered later in the same run do not inherit
    // this one's.
    struct RestoredAppearance {
        ui::NavigationBarAppearance previous = ui::NavigationBarAppearance::defaultAppearance();
        ~RestoredAppearance() { ui::NavigationBarAppearance::setDefault(previous); }
    } restoredAppearance;
    Appearance::setup();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    QImage image;
    {
        // The window lives in a block of its own, so it is gone before the factory and before the
        // old appearance returns.
        ui::Window window;
        window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
        window.makeKeyAndVisible();
        TabBarVC* tabBar = assemblyFactory.makeTabBarAssembly()->buildModule(&window);
        tabBar->selectedTabType = K::TabBar::ButtonType::other;
        tabBar->applySelectedTab();
        auto* navigation = qobject_cast<ui::NavigationController*>(tabBar->selectedViewController());
        if (!navigation) {
            window.setRootViewController(nullptr);
            return {};
        }
        // The wait below runs events, so the pointer must turn null if the list is deleted
        // meanwhile; the condition tests it first.
        QPointer<AlertsVC> list = qobject_cast<AlertsVC*>(assemblyFactory.makeAlertsAssembly()->buildModule());
        navigation->pushViewController(list, false);
        // Loaded data alone is not enough: the table must have a section, and the activity
        // indicator must be hidden or never made.
        const bool loaded = SceneRegistry::waitForAnswer([&] {
            return list && list->dataLoadedOnce() && list->contentView()->tableView()->numberOfSections() > 0
                && !(list->animatedActivityIndicatorIfMade() && list->animatedActivityIndicatorIfMade()->isVisible());
        });
        if (loaded) {
            // Handling one event can post others, so several passes let the follow-up work finish
            // before the picture.
            for (int pass = 0; pass < 5; ++pass) {
                QEventLoop().processEvents();
            }
            image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
        }
        window.setRootViewController(nullptr);
    }
    return image;
}

// The closing true marks the scene as needing the local service, which main() then starts before
// the first scene is built.
const SceneRegistry::Registration registration({
    QStringLiteral("alerts"),
    QStringLiteral("The demo subscriber's alerts list in the More tab: the Manage Alerts header with Delete all "
                   "over a share, a mutual fund and a warrant."),
    render,
    true,
});

} // namespace
