// Scene "tab-bar": the application's shell, the tab bar over its first tab, built through the
// application's own factories and root wireframe on the local service, with the demo subscriber
// signed in, once its first screens have had their answers.

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/RootWireframe.h"
#include "Application/ServiceFactoryImpl.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// Long enough for the first screens' requests to the local service on loopback to come back
// and be shown; the feed is paused, so nothing moves afterwards.
constexpr int kSettleMilliseconds = 2000;

QImage render(const SceneRegistry::Options& options)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    RootWireframe rootWireframe(&assemblyFactory, &window);
    rootWireframe.showMainWorkflow();
    QEventLoop settle;
    QTimer::singleShot(kSettleMilliseconds, &settle, &QEventLoop::quit);
    settle.exec();

    const QImage image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
    // The controllers go before the factories that made them.
    window.setRootViewController(nullptr);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("tab-bar"),
    QStringLiteral("The application's tab bar over its first tab on the local service, the demo subscriber signed in."),
    render,
    true,
});

} // namespace
