// dev-snapshot: renders registered scenes (screens and widgets, built offscreen) as PNG pictures.
//
//   dev-snapshot <scene> [--out <file.png>]    one scene; by default docs/screenshots/<scene>.png
//   dev-snapshot --all [--out-dir <dir>]       every scene, as <dir>/<scene>.png (docs/screenshots)
//   dev-snapshot --list                        the scene names, one per line
//   common options: --scale <factor> (pixels per point, default 2), --bottom-inset <points>
//
// The default folder is docs/screenshots of the checkout the tool was built from, so a run
// replaces the committed pictures. The scenes live in scenes/, one file each, and register
// themselves (see SceneRegistry.h).

#include "SceneRegistry.h"

#include "Platform/Core/Bundle.h"
#include "Platform/Core/SystemFont.h"
#include "Platform/Widgets/ScrollIndicatorStyle.h"
#include "support/LocalServiceProcess.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

QString sceneSummary()
{
    const std::vector<SceneRegistry::Scene>& scenes = SceneRegistry::shared().scenes();
    qsizetype width = 0;
    for (const SceneRegistry::Scene& scene : scenes) {
        width = std::max(width, scene.name.size());
    }
    QString text = QStringLiteral("Renders scenes offscreen as PNG pictures.\n\nScenes:");
    for (const SceneRegistry::Scene& scene : scenes) {
        text += QStringLiteral("\n  %1  %2").arg(scene.name.leftJustified(width), scene.description);
    }
    return text;
}

// Starts the local market-data service on free loopback ports and points the application's
// bundle configuration at it over HTTPS with the service's throw-away CA trusted, as scripts/run
// does. The service and the
// configuration file last as long as the two objects passed in.
bool startLocalService(LocalServiceProcess& service, QTemporaryDir& folder, QTextStream& err)
{
    if (!service.start()) {
        err << "dev-snapshot: " << service.errorString() << '\n';
        return false;
    }
    const QJsonObject config { { QStringLiteral("serverBaseURL"), service.httpsBaseUrl() },
                               { QStringLiteral("extraCACertificateFiles"), QJsonArray { service.caFile() } },
                               { QStringLiteral("socketsEndpoint"), service.feedEndpoint() },
                               { QStringLiteral("CFBundleShortVersionString"), QStringLiteral("1.0.0") } };
    QFile file(folder.filePath(QStringLiteral("config.json")));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(config).toJson()) < 0
        || !file.flush()) {
        err << "dev-snapshot: cannot write the configuration for the local service\n";
        return false;
    }
    qputenv(Bundle::kConfigEnvironmentVariable, file.fileName().toUtf8());
    return true;
}

bool renderScene(const SceneRegistry::Scene& scene, const SceneRegistry::Options& options, const QString& path,
                 QTextStream& out, QTextStream& err)
{
    const QImage image = scene.render(options);
    if (image.isNull()) {
        err << "dev-snapshot: the scene \"" << scene.name << "\" gave no picture\n";
        return false;
    }
    if (!image.save(path, "PNG")) {
        err << "dev-snapshot: cannot write " << path << '\n';
        return false;
    }
    out << "wrote " << path << '\n';
    out.flush();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The scenes keep their settings and files in folders of their own, removed at the end: a
    // picture starts from a fresh installation and leaves the developer's own settings alone.
    QTemporaryDir home;
    if (home.isValid()) {
        for (const char* variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
            const QString folder = home.filePath(QString::fromLatin1(variable));
            QDir().mkpath(folder);
            qputenv(variable, folder.toUtf8());
        }
    }
    QApplication app(argc, argv);
    // The pictures show the application's own typeface, whatever fonts the machine has.
    SystemFont::install();
    ui::ScrollIndicatorStyle::install();
    const SceneRegistry& registry = SceneRegistry::shared();

    QCommandLineParser parser;
    parser.setApplicationDescription(sceneSummary());
    parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Prints the scene names, one per line."));
    const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("Renders every scene."));
    const QCommandLineOption out(
        QStringLiteral("out"), QStringLiteral("The PNG file of the one scene (default: docs/screenshots/<scene>.png)."),
        QStringLiteral("file"));
    const QCommandLineOption outDir(QStringLiteral("out-dir"),
                                    QStringLiteral("The folder for --all (default: docs/screenshots)."),
                                    QStringLiteral("dir"));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("Pixels per point (default 2)."),
                                   QStringLiteral("factor"), QStringLiteral("2"));
    const QCommandLineOption bottomInset(QStringLiteral("bottom-inset"),
                                         QStringLiteral("Bottom safe-area inset of the phone window (default 0)."),
                                         QStringLiteral("points"), QStringLiteral("0"));
    parser.addOptions({ list, all, out, outDir, scale, bottomInset });
    parser.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("The scene to render."));
    parser.process(app);

    QTextStream stdOut(stdout);
    QTextStream err(stderr);
    if (parser.isSet(list)) {
        for (const QString& name : registry.names()) {
            stdOut << name << '\n';
        }
        return 0;
    }

    SceneRegistry::Options options;
    bool valid = false;
    options.scale = parser.value(scale).toDouble(&valid);
    if (!valid || options.scale <= 0 || options.scale > 4) {
        err << "dev-snapshot: the scale must be a number above 0 and at most 4\n";
        return 2;
    }
    options.bottomInset = parser.value(bottomInset).toInt(&valid);
    if (!valid || options.bottomInset < 0) {
        err << "dev-snapshot: the bottom inset must be a whole number of points, 0 or more\n";
        return 2;
    }

    // The scenes to render, each with its file.
    std::vector<std::pair<const SceneRegistry::Scene*, QString>> jobs;
    const QString screenshots = QStringLiteral(SNAPSHOT_SOURCE_DIR "/docs/screenshots");
    const QStringList arguments = parser.positionalArguments();
    if (parser.isSet(all)) {
        if (!arguments.isEmpty() || parser.isSet(out)) {
            err << "dev-snapshot: --all takes no scene and no --out (use --out-dir)\n";
            return 2;
        }
        const QDir dir(parser.isSet(outDir) ? parser.value(outDir) : screenshots);
        if (!dir.exists() && !QDir().mkpath(dir.path())) {
            err << "dev-snapshot: cannot make the folder " << dir.path() << '\n';
            return 1;
        }
        for (const SceneRegistry::Scene& scene : registry.scenes()) {
            jobs.emplace_back(&scene, dir.filePath(scene.name + QStringLiteral(".png")));
        }
    } else {
        if (arguments.size() != 1 || parser.isSet(outDir)) {
            parser.showHelp(2);
        }
        const SceneRegistry::Scene* scene = registry.find(arguments.at(0));
        if (!scene) {
            err << "dev-snapshot: unknown scene \"" << arguments.at(0) << "\"; known: " << registry.names().join(", ")
                << '\n';
            return 2;
        }
        jobs.emplace_back(scene,
                          parser.isSet(out) ? parser.value(out)
                                            : QDir(screenshots).filePath(scene->name + QStringLiteral(".png")));
    }

    // One service for all the scenes of this run that need it, started before the first scene is
    // built, so that the application reads its configuration only once.
    std::unique_ptr<LocalServiceProcess> service;
    QTemporaryDir serviceConfig;
    if (std::any_of(jobs.begin(), jobs.end(), [](const auto& job) { return job.first->needsLocalService; })) {
        // Fixed demo data and no price moves unless asked for: the pictures repeat.
        service = std::make_unique<LocalServiceProcess>(LocalServiceProcess::Options { 1, 0, {} });
        if (!startLocalService(*service, serviceConfig, err)) {
            return 1;
        }
    }

    int status = 0;
    for (const auto& [scene, path] : jobs) {
        if (!renderScene(*scene, options, path, stdOut, err)) {
            status = 1;
        }
    }
    return status;
}
