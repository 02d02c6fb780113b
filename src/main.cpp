#include "Application/AppDelegate.h"
#include "Application/FirstFrameReport.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/SecretServiceKeychain.h"
#include "Platform/Widgets/Application.h"

#include <QApplication>

#include <memory>

// Process entry: hands control to the application delegate, whose launch builds the long-lived
// objects once and lets the stored disclaimer flag choose the first screen.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("PrivateBankMarkets"));
    QApplication::setApplicationName(QStringLiteral("PrivateBankMarkets"));
    // Qt's own warnings go to the log from here on (the names above place the log file).
    Logger::installQtMessageHandler();
    FirstFrameReport::installIfRequested();
    Keychain::setShared(std::make_shared<SecretServiceKeychain>());

    int status = 0;
    {
        AppDelegate appDelegate;
        appDelegate.didFinishLaunching();
        ui::Application::shared()->finishLaunching();
        status = app.exec();
    }
    return status;
}
