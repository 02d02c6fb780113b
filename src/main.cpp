#include "Application/AfterFirstFrame.h"
#include "Application/AppDelegate.h"
#include "Application/AppDependencies.h"
#include "Application/FirstFrameReport.h"
#include "Application/PrivateRuntimeFolder.h"
#include "Application/TerminationSignals.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/LinuxMailComposer.h"
#include "Platform/Core/SecretServiceKeychain.h"
#include "Platform/Core/SystemFont.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/DesktopLauncher.h"
#include "Platform/Widgets/ScrollIndicatorStyle.h"

#include <QApplication>
#include <QFontDatabase>

#include <memory>
#include <thread>

namespace {

// PBM_WINDOW_SCALE: how many screen pixels a point of the phone-sized window covers on a desktop
// (from 0.5 to 4), so that its texts are as readable as on the phone. Layout stays in points;
// Qt's own QT_SCALE_FACTOR, when set, wins.
void applyWindowScale()
{
    const QByteArray wanted = qgetenv("PBM_WINDOW_SCALE");
    if (wanted.isEmpty() || qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        return;
    }
    bool ok = false;
    const double scale = wanted.toDouble(&ok);
    if (!ok || scale < 0.5 || scale > 4) {
        qWarning("PBM_WINDOW_SCALE must be a number from 0.5 to 4; the window keeps one pixel per point");
        return;
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

} // namespace

// Process entry: hands control to the application delegate, whose launch builds the long-lived
// objects once and lets the stored disclaimer flag choose the first screen.
int main(int argc, char** argv)
{
    // The names place the log, the settings and the data; they are set before anything logs.
    QApplication::setOrganizationName(QStringLiteral("PrivateBankMarkets"));
    QApplication::setApplicationName(QStringLiteral("PrivateBankMarkets"));
    // Qt's own warnings go to the log from here on, the platform plugin's included.
    Logger::installQtMessageHandler();
    applyWindowScale();
    // Outlives the Qt application object, whose runtime files it holds.
    auto runtimeFolder = std::make_unique<PrivateRuntimeFolder>();
    // The machine's font configuration is read while Qt starts.
    SystemFont::prepare();
    QApplication app(argc, argv);
    // The secret service's answers arrive while the launch goes on: its session is opened beside
    // the font registration below.
    Keychain::setShared(std::make_shared<SecretServiceKeychain>());
    // The application's own typeface, before anything measures or draws text.
    SystemFont::install();
    ui::ScrollIndicatorStyle::install();
    // Links and phone numbers go to the desktop's opener, whose failure the user is shown.
    ui::Application::shared()->useDesktopOpener(ui::DesktopLauncher::findOpener());
    // The copy of the log attached to the last mail of an earlier run.
    LinuxMailComposer::removeLeftAttachments();
    // The font database is filled while the launch waits for the secret service; the first
    // screen's text needs it.
    std::thread fontWarmUp([] { QFontDatabase::families(); });
    FirstFrameReport::installIfRequested();
    // SIGTERM, SIGINT and SIGHUP end the event loop like the platform's termination.
    TerminationSignals::install();

    int status = 0;
    {
        AppDelegate appDelegate;
        appDelegate.didFinishLaunching();
        // The application becomes active once its first screen is on screen; the launch's work
        // that waits for the first frame runs before.
        // Qt's network-information plugins load once the first screen shows; the interface test
        // answers until then.
        AfterFirstFrame::run([] { NetworkReachability::loadBackend(); }, AppDependencies::kLatestDeferredStart);
        AfterFirstFrame::run([] { ui::Application::shared()->finishLaunching(); },
                             AppDependencies::kLatestDeferredStart);
        status = app.exec();
    }
    fontWarmUp.join();
    // The log is written out, unless an entry would keep the process past the grace of its end.
    if (!TerminationSignals::logWrittenInTime()) {
        runtimeFolder.reset();
        TerminationSignals::leaveNow(status);
    }
    return status;
}
