// Scenes "logs" and "logs-text": the log screen as the More menu's prompt opens it (full screen,
// in a navigation controller of its own), and its text viewer showing a log, scrolled to the end.

#include "ScreenScene.h"

#include "Controllers/Debug/Logs/UserInterface/View/View/TextVC.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationController.h"

namespace {

// The log screen presented over an empty root, as the More menu presents it.
ui::NavigationController* presentLogs(ScreenScene& scene)
{
    auto* root = new ui::ViewController();
    scene.window().setRootViewController(root);
    auto* navigation = new ui::NavigationController(scene.assemblyFactory().makeLogsVC());
    navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    root->present(navigation, false);
    return navigation->presentingViewController() ? navigation : nullptr;
}

QImage renderLogs(const SceneRegistry::Options& options)
{
    ScreenScene scene(options);
    return presentLogs(scene) ? scene.picture() : QImage();
}

// A log as the application writes it: a relaunch, requests, replies and feed messages.
QString sampleLog()
{
    QString text;
    const QString marker = QString(12, QChar(0x25B6)) + QStringLiteral(" Relaunched App ") + QString(12, QChar(0x25C0));
    text += QStringLiteral("2026-03-02 08:00:00.012 [main] [info] PrivateBankMarkets 1.0.0 (pid 4211) on Debian "
                           "GNU/Linux 12, Qt 6.4.2\n");
    for (int i = 0; i < 40; ++i) {
        const QString time = QStringLiteral("2026-03-02 08:%1:%2.%3")
                                 .arg(1 + i * 3 / 60, 2, 10, QLatin1Char('0'))
                                 .arg(i * 3 % 60, 2, 10, QLatin1Char('0'))
                                 .arg((i * 137) % 1000, 3, 10, QLatin1Char('0'));
        switch (i % 4) {
        case 0:
            text += time + QStringLiteral(" [main] [debug] NetworkTransport.cpp:211 request GET api/Indices\n");
            break;
        case 1:
            text += time
                + QStringLiteral(" [main] [debug] NetworkTransport.cpp:248 reply 200 api/Indices (12 records)\n");
            break;
        case 2:
            text += time + QStringLiteral(" [VYX.socket] [debug] SocketManager.cpp:97 update 1001 Last 11834.52\n");
            break;
        default: text += time + QStringLiteral(" [main] [warning] SocketManager.cpp:160 reconnecting in 3 s\n"); break;
        }
        if (i == 19) {
            text += QLatin1Char('\n') + marker + QLatin1Char('\n');
        }
    }
    text += QStringLiteral("2026-03-02 08:02:58.731 [main] [error] NetworkTransport.cpp:263 reply 503 "
                           "api/WatchListInfo: Service Unavailable");
    return text;
}

QImage renderText(const SceneRegistry::Options& options)
{
    ScreenScene scene(options);
    ui::NavigationController* navigation = presentLogs(scene);
    if (!navigation) {
        return {};
    }
    scene.picture();
    navigation->pushViewController(new TextVC(sampleLog()), false);
    return scene.picture();
}

const SceneRegistry::Registration logs({
    QStringLiteral("logs"),
    QStringLiteral("The log screen: four rows (show, send, settings, clear) under the dark bar with a back arrow."),
    renderLogs,
});

const SceneRegistry::Registration text({
    QStringLiteral("logs-text"),
    QStringLiteral("The log text viewer: a log in the system font, scrolled to its last line, with the two arrows."),
    renderText,
});

} // namespace
