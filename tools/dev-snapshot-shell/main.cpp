// dev-snapshot-shell: pictures the tab bar over its first tab, rendered offscreen, as a PNG file.
//   dev-snapshot-shell <output.png> [--bottom-inset <points>] [--scale <factor>]
// The shell is built through the application's own factories and root wireframe.

#include "Application/AssemblyFactoryImpl.h"
#include "Application/RootWireframe.h"
#include "Application/ServiceFactoryImpl.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <iostream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.at(1).startsWith(QLatin1String("-"))) {
        std::cerr << "usage: dev-snapshot-shell <output.png> [--bottom-inset <points>] [--scale <factor>]\n";
        return 2;
    }
    const QString output = args.at(1);
    int bottomInset = 0;
    double scale = 2.0;
    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        bool ok = false;
        if (args.at(i) == QLatin1String("--bottom-inset"))
            bottomInset = args.at(i + 1).toInt(&ok);
        else if (args.at(i) == QLatin1String("--scale"))
            scale = args.at(i + 1).toDouble(&ok);
        if (!ok || bottomInset < 0 || scale <= 0 || scale > 4) {
            std::cerr << "dev-snapshot-shell: bad value for " << args.at(i).toStdString() << '\n';
            return 2;
        }
    }

    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, bottomInset));
    window.makeKeyAndVisible();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    RootWireframe rootWireframe(&assemblyFactory, &window);
    rootWireframe.showMainWorkflow();
    // Presentations and layout finish on later passes of the event loop.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();

    const bool saved = ui::ViewSnapshot::savePng(window.rootViewController(), output, scale);
    window.setRootViewController(nullptr);
    if (!saved) {
        std::cerr << "dev-snapshot-shell: cannot write " << output.toStdString() << '\n';
        return 1;
    }
    return 0;
}
