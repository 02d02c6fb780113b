// Scene "tab-bar": the application's shell, the tab bar over its first tab, built through the
// application's own factories and root wireframe.

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/RootWireframe.h"
#include "Application/ServiceFactoryImpl.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QEventLoop>
#include <QTimer>

namespace {

QImage render(const SceneRegistry::Options& options)
{
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    RootWireframe rootWireframe(&assemblyFactory, &window);
    rootWireframe.showMainWorkflow();
    // Presentations and layout finish on later passes of the event loop.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();

    const QImage image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
    // The controllers go before the factories that made them.
    window.setRootViewController(nullptr);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("tab-bar"),
    QStringLiteral("The application's tab bar over its first tab, as the application builds it."),
    render,
});

} // namespace
