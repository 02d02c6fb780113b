// Start-up time: from the start of a process to its first frame on screen, for the application
// and, as the anchor of the same run, for an empty Qt Widgets program that shows one 375 x 812
// window (this program in its --empty mode). Both run as child processes, alternately, each in
// a fresh private data, settings, cache and runtime folder (so every application run is a first
// run after installation); each tells its first frame with one line on standard output
// (FirstFrameReport) and is then ended with SIGTERM.
//
// The application uses the real secret service: run inside scripts/with-test-session, e.g.
//   scripts/with-test-session build/release-bench/bench/bench_Startup [--runs 5]
// Reports each run, then min and median of both and their ratios (application / anchor).

#include "Application/FirstFrameReport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

constexpr int kChildDeadlineMs = 60000;

qint64 monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

int runEmpty(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstFrameReport::installIfRequested();
    QWidget window;
    window.resize(375, 812);
    window.show();
    return app.exec();
}

// The environment of one child: private folders under root, no outside server.
QProcessEnvironment childEnvironment(const QString& root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString runtime = root + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QString::fromLatin1(FirstFrameReport::kEnvironmentVariable), QStringLiteral("1"));

    // A service address where nothing listens: the launch's requests fail at once.
    const QString config = root + QStringLiteral("/config.json");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({ "serverBaseURL": "http://127.0.0.1:9/", "socketsEndpoint": "tcp://127.0.0.1:9",)"
                   R"( "CFBundleShortVersionString": "1.0.0" })");
    }
    environment.insert(QStringLiteral("PBM_CONFIG_FILE"), config);
    return environment;
}

// Milliseconds from starting the program to its first frame; nothing when it gave none.
std::optional<double> timeToFirstFrame(const QString& program, const QStringList& arguments)
{
    QTemporaryDir root;
    if (!root.isValid()) {
        return std::nullopt;
    }
    QProcess child;
    child.setProcessEnvironment(childEnvironment(root.path()));
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = monotonicNanoseconds();
    child.start(program, arguments);
    std::optional<double> elapsed;
    if (child.waitForStarted(kChildDeadlineMs)) {
        while (!elapsed && child.waitForReadyRead(kChildDeadlineMs)) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("first-frame ")) {
                    const qint64 frame = line.mid(12).toLongLong();
                    elapsed = double(frame - started) / 1e6;
                }
            }
        }
    }
    child.terminate();
    if (!child.waitForFinished(kChildDeadlineMs)) {
        child.kill();
        child.waitForFinished(kChildDeadlineMs);
    }
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--empty") == 0) {
            return runEmpty(argc, argv);
        }
    }
    QCoreApplication app(argc, argv);
    int runs = 5;
    QString application = QStringLiteral(PBM_APPLICATION_PATH);
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--runs")) {
            runs = std::max(1, arguments[i + 1].toInt());
        } else if (arguments[i] == QLatin1String("--application")) {
            application = arguments[i + 1];
        }
    }

    std::vector<double> empty;
    std::vector<double> launched;
    std::printf("run  empty window (ms)  application (ms)  ratio\n");
    for (int run = 0; run < runs; ++run) {
        const std::optional<double> anchor = timeToFirstFrame(QCoreApplication::applicationFilePath(),
                                                              { QStringLiteral("--empty") });
        const std::optional<double> measured = timeToFirstFrame(application, {});
        if (!anchor || !measured) {
            std::fprintf(stderr, "run %d: %s gave no first frame\n", run + 1,
                         anchor ? "the application" : "the anchor");
            return 1;
        }
        empty.push_back(*anchor);
        launched.push_back(*measured);
        std::printf("%3d  %17.1f  %16.1f  %5.2f\n", run + 1, *anchor, *measured, *measured / *anchor);
    }
    const double emptyMin = *std::min_element(empty.begin(), empty.end());
    const double launchedMin = *std::min_element(launched.begin(), launched.end());
    std::printf("min     %14.1f  %16.1f  %5.2f\n", emptyMin, launchedMin, launchedMin / emptyMin);
    std::printf("median  %14.1f  %16.1f  %5.2f\n", median(empty), median(launched), median(launched) / median(empty));
    return 0;
}
