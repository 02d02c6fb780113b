// dev-snapshot: pictures a scene of controllers, rendered offscreen, as a PNG file.
//
//   dev-snapshot <scene> <output.png> [--scale <factor>]
//   dev-snapshot --list

#include "DemoScenes.h"

#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a picture of a scene of controllers as PNG."));
    parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Lists the scenes."));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("Pixels per point (default 1)."),
                                   QStringLiteral("factor"), QStringLiteral("1"));
    parser.addOption(list);
    parser.addOption(scale);
    parser.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("The scene to picture."));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG file to write."));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (parser.isSet(list)) {
        for (const QString &name : DemoScenes::names()) {
            out << name << '\n';
        }
        return 0;
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2) {
        parser.showHelp(2);
    }
    bool validScale = false;
    const double factor = parser.value(scale).toDouble(&validScale);
    if (!validScale || factor <= 0 || factor > 4) {
        err << "dev-snapshot: the scale must be a number above 0 and at most 4\n";
        return 2;
    }
    auto window = DemoScenes::build(arguments.at(0));
    if (!window) {
        err << "dev-snapshot: unknown scene \"" << arguments.at(0) << "\"; known: " << DemoScenes::names().join(", ")
            << '\n';
        return 2;
    }
    QCoreApplication::processEvents();
    if (!ui::ViewSnapshot::savePng(static_cast<QWidget *>(window.get()), arguments.at(1), factor)) {
        err << "dev-snapshot: cannot write " << arguments.at(1) << '\n';
        return 1;
    }
    out << "wrote " << arguments.at(1) << '\n';
    return 0;
}
