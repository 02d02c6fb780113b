// Scene "markets-tab": the application's tab bar on its Markets tab, built through the
// application's own factories and root wireframe on the local service with the demo subscriber
// signed in: the dark blue bar with "Markets" and the phone button, the page titles "Indices",
// "FX" and "Precious metals", and the indices page with "Last updated at: ..." over one coloured
// card per index with its price, change and time:
//
//     dev-snapshot markets-tab --scale 2

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/RootWireframe.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSource.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsVC.h"
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsVC.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Library/UI/Appearance.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationBarAppearance.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace {

// Bounds for the service's answers on loopback; the scene gives no picture when they pass.
constexpr int kAnswerMilliseconds = 10000;

QImage render(const SceneRegistry::Options& options)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    const ui::NavigationBarAppearance previousAppearance = ui::NavigationBarAppearance::defaultAppearance();
    Appearance::setup();
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    RootWireframe rootWireframe(&assemblyFactory, &window);
    rootWireframe.showMainWorkflow();
    QImage image;
    auto* tabBar = qobject_cast<TabBarVC*>(window.rootViewController());
    if (tabBar) {
        tabBar->selectedTabType = K::TabBar::ButtonType::internationalMarkets;
        tabBar->applySelectedTab();
        auto* navigation = qobject_cast<ui::NavigationController*>(tabBar->viewControllers().value(1));
        QPointer<MarketsVC> markets = navigation ? qobject_cast<MarketsVC*>(navigation->topViewController()) : nullptr;
        QPointer<InternationalMarketsVC> indices = markets
            ? qobject_cast<InternationalMarketsVC*>(markets->childViewControllers().value(0))
            : nullptr;
        const auto loaded = [&] {
            const ui::MemoryStorage& rows = *indices->dataSource->storage();
            return rows.numberOfSections() > 0 && rows.numberOfItems(0) > 0;
        };
        QDeadlineTimer deadline(kAnswerMilliseconds);
        while (indices && !loaded() && !deadline.hasExpired()) {
            QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        if (indices && loaded()) {
            // The other pages' answers and the header's posted passes.
            QEventLoop settle;
            QTimer::singleShot(500, &settle, &QEventLoop::quit);
            settle.exec();
            image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
        }
    }
    // The controllers go before the factories that made them.
    window.setRootViewController(nullptr);
    ui::NavigationBarAppearance::setDefault(previousAppearance);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("markets-tab"),
    QStringLiteral("The Markets tab on its indices page, on the local service, the demo subscriber signed in."),
    render,
    true,
});

} // namespace
