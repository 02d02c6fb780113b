#include "Application/AssemblyFactoryImpl.h"
#include "Application/FirstScreenLaunch.h"
#include "Application/RootWireframe.h"
#include "Application/ServiceFactoryImpl.h"
#include "Platform/ui/Application.h"
#include "Platform/ui/Window.h"

#include <QApplication>

#include <memory>

// Process entry: builds the long-lived objects once, then lets the stored disclaimer flag choose
// the first screen.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("PrivateBankMarkets"));
    QApplication::setApplicationName(QStringLiteral("PrivateBankMarkets"));

    ui::Window window;
    window.setWindowTitle(QStringLiteral("Markets"));
    window.makeKeyAndVisible();

    auto serviceFactory = std::make_shared<ServiceFactoryImpl>();
    AssemblyFactoryImpl assemblyFactory(serviceFactory);
    RootWireframe rootWireframe(&assemblyFactory, &window);

    FirstScreenLaunch::resetNoInternetAlert();
    FirstScreenLaunch::chooseFirstScreen(rootWireframe);
    ui::Application::shared()->finishLaunching();

    const int status = app.exec();
    // The screens refer to the factories: they go first.
    window.setRootViewController(nullptr);
    return status;
}
