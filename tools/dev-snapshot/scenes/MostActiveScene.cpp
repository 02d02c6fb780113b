// Scene "most-active": the Most Active tab of the local service for the demo subscriber, built
// through its assembly on a navigation stack as the tab bar shows it: the "TOP 10 TRADED
// WARRANTS" header over ten rows of rank badge, title, company name and traded volume, and the
// phone button in the navigation bar:
//
//     dev-snapshot most-active --scale 2

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSource.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/MostActivePresenter.h"
#include "Controllers/MainWorkflow/MostActiveModule/MostActiveAssembly.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveVC.h"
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

// Bounds for the service's answer on loopback; the scene gives no picture when it passes.
constexpr int kAnswerMilliseconds = 10000;

QImage render(const SceneRegistry::Options& options)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    // The application's bar appearance (dark blue, white items), as the running application sets it,
    // put back when the scene ends.
    struct RestoredAppearance {
        ui::NavigationBarAppearance previous = ui::NavigationBarAppearance::defaultAppearance();
        ~RestoredAppearance() { ui::NavigationBarAppearance::setDefault(previous); }
    } restoredAppearance;
    Appearance::setup();
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    QPointer<MostActiveVC> vc = qobject_cast<MostActiveVC*>(assemblyFactory.makeMostActiveAssembly()->buildModule());
    if (!vc) {
        return {};
    }
    window.setRootViewController(new ui::NavigationController(vc));

    const auto loaded = [&] {
        const ui::MemoryStorage& rows = *vc->eventHandler()->dataSource()->storage();
        return rows.numberOfSections() > 0 && rows.numberOfItems(0) > 0;
    };
    QDeadlineTimer deadline(kAnswerMilliseconds);
    while (vc && !loaded() && !deadline.hasExpired()) {
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (!vc || !loaded()) {
        return {};
    }
    // Stop the feed, then let the indicator go and the rows bind.
    vc->eventHandler()->viewStateChanged(true);
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();

    QImage image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
    window.setRootViewController(nullptr);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("most-active"),
    QStringLiteral("The local service's most-traded warrants for a subscriber: the top ten by traded volume."),
    render,
    true,
});

} // namespace
