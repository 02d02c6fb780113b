// Start-up: time from the start of a process to its first frame on screen and to the first rows of
// a list, and its resident memory 3 s after the start. Three programs run as child processes, in
// turn, each in a fresh private data, settings, cache and runtime folder:
//   - the anchor of the same run, an empty Qt Widgets program that shows one 375 x 812 window
//     (this program in its --empty mode);
//   - the application at its first run after installation, whose requests fail at once (nothing
//     listens at its service address): the disclaimer to accept;
//   - the application at a later run (disclaimer accepted, promotion already shown) against the
//     local market-data service on loopback (plain HTTP): the tabs, whose first page fills with
//     share tiles;
//   - the same later run as the demo is configured (scripts/run): the service over HTTPS, its
//     throw-away CA named by "extraCACertificateFiles", trusted besides the system's authorities.
//     Its first frame is compared with the plain HTTP run's.
// Each child tells its first frame, and the application its first painted list row, with one line
// on standard output (FirstFrameReport); 3 s after its start its memory is read from /proc, and it
// is then ended with SIGTERM.
//
// The application uses the real secret service: run inside scripts/with-test-session, e.g.
//   scripts/with-test-session build/rel/bench/bench_Startup [--runs 5]
// Reports each run, then the median of each figure and its ratio to the anchor's.

#include "ApplicationChild.h"

#ifdef PBM_WITH_LOCAL_SERVICE
#include "support/LocalServiceProcess.h"
#endif

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

constexpr int kChildDeadlineMs = 60000;
// When resident memory is read, counted from the start of the process.
constexpr qint64 kMemoryAfterNs = 3'000'000'000LL;

using applicationchild::monotonicNanoseconds;
using applicationchild::Service;
using applicationchild::storeLaterRun;

int runEmpty(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstFrameReport::installIfRequested();
    QWidget window;
    window.resize(375, 812);
    window.show();
    return app.exec();
}

struct Memory {
    double residentMB = 0;
    double fileBackedMB = 0;
};

// Resident memory of a running process; nothing when /proc does not tell it.
std::optional<Memory> residentMemory(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    std::optional<Memory> memory;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto kilobytes = [&line] {
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
        };
        if (line.startsWith("VmRSS:")) {
            memory = memory.value_or(Memory {});
            memory->residentMB = kilobytes() / 1024;
        } else if (line.startsWith("RssFile:") && memory) {
            memory->fileBackedMB = kilobytes() / 1024;
        }
    }
    return memory;
}

struct Launch {
    std::optional<double> firstFrameMs;
    std::optional<double> firstRowsMs;
    std::optional<Memory> memory;
};

// Starts the program, waits for its first frame (and its first rows when asked) and reads its
// memory 3 s after the start.
Launch launch(const QString& program, const QStringList& arguments, const Service& service, bool laterRun,
              bool waitForRows)
{
    Launch result;
    QTemporaryDir root;
    if (!root.isValid()) {
        return result;
    }
    if (laterRun) {
        storeLaterRun(root.path());
    }
    QProcess child;
    child.setProcessEnvironment(applicationchild::environment(root.path(), service));
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = monotonicNanoseconds();
    child.start(program, arguments);
    if (child.waitForStarted(kChildDeadlineMs)) {
        const auto complete = [&] { return result.firstFrameMs && (!waitForRows || result.firstRowsMs); };
        while (!complete() && child.waitForReadyRead(kChildDeadlineMs)) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                const auto since = [&](int prefix) { return double(line.mid(prefix).toLongLong() - started) / 1e6; };
                if (line.startsWith("first-frame ")) {
                    result.firstFrameMs = since(12);
                } else if (line.startsWith("first-rows ")) {
                    result.firstRowsMs = since(11);
                }
            }
        }
        const qint64 remaining = started + kMemoryAfterNs - monotonicNanoseconds();
        if (complete() && remaining > 0) {
            QThread::usleep(static_cast<unsigned long>(remaining / 1000));
        }
        if (child.state() == QProcess::Running) {
            result.memory = residentMemory(child.processId());
        }
    }
    child.terminate();
    if (!child.waitForFinished(kChildDeadlineMs)) {
        child.kill();
        child.waitForFinished(kChildDeadlineMs);
    }
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One figure over the runs, for each program.
struct Series {
    std::vector<double> anchor;
    std::vector<double> firstRun;
    std::vector<double> laterRun;
};

void printMedians(const char* name, const Series& series, const char* unit)
{
    const double anchor = median(series.anchor);
    std::printf("%-22s %8.1f %s", name, anchor, unit);
    if (!series.firstRun.empty()) {
        std::printf("  first run %8.1f (%4.2f x)", median(series.firstRun), median(series.firstRun) / anchor);
    }
    if (!series.laterRun.empty()) {
        std::printf("  later run %8.1f (%4.2f x)", median(series.laterRun), median(series.laterRun) / anchor);
    }
    std::printf("\n");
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
    const auto [runs, application] = applicationchild::options(5, QStringLiteral(PBM_APPLICATION_PATH));

    const Service offline;
    std::optional<Service> local;
    std::optional<Service> demo;
#ifdef PBM_WITH_LOCAL_SERVICE
    LocalServiceProcess localService;
    if (!localService.start()) {
        std::fprintf(stderr, "the local service did not start: %s\n", qPrintable(localService.errorString()));
        return 1;
    }
    local = Service { localService.httpBaseUrl(), localService.feedEndpoint(), {} };
    demo = Service { localService.httpsBaseUrl(), localService.feedEndpoint(), localService.caFile() };
#else
    std::fprintf(stderr, "built without the local service: no later run, no first rows\n");
#endif

    Series frame;
    // The later run over HTTPS with the extra authority; its anchor is the plain HTTP later run.
    Series demoFrame;
    Series rows;
    Series resident;
    Series fileBacked;
    std::printf("run  first frame (ms): empty  first run  later run   first rows (ms)   RSS at 3 s (MB): empty  "
                "first run  later run   demo frame (ms)\n");
    for (int run = 1; run <= runs; ++run) {
        const Launch anchor = launch(QCoreApplication::applicationFilePath(), { QStringLiteral("--empty") }, offline,
                                     false, false);
        const Launch firstRun = launch(application, {}, offline, false, false);
        const Launch laterRun = local ? launch(application, {}, *local, true, true) : Launch {};
        const Launch demoRun = demo ? launch(application, {}, *demo, true, true) : Launch {};
        const auto failed = [](const Launch& launched, bool rowsToo) {
            return !launched.firstFrameMs || !launched.memory || (rowsToo && !launched.firstRowsMs);
        };
        if (failed(anchor, false) || failed(firstRun, false) || (local && failed(laterRun, true))
            || (demo && failed(demoRun, true))) {
            std::fprintf(stderr, "run %d: %s gave no first frame, first rows or memory within %d s\n", run,
                         failed(anchor, false) ? "the anchor" : "the application", kChildDeadlineMs / 1000);
            return 1;
        }
        frame.anchor.push_back(*anchor.firstFrameMs);
        frame.firstRun.push_back(*firstRun.firstFrameMs);
        resident.anchor.push_back(anchor.memory->residentMB);
        resident.firstRun.push_back(firstRun.memory->residentMB);
        fileBacked.anchor.push_back(anchor.memory->fileBackedMB);
        fileBacked.firstRun.push_back(firstRun.memory->fileBackedMB);
        std::printf("%3d  %24.1f %10.1f", run, *anchor.firstFrameMs, *firstRun.firstFrameMs);
        if (local) {
            frame.laterRun.push_back(*laterRun.firstFrameMs);
            rows.laterRun.push_back(*laterRun.firstRowsMs);
            resident.laterRun.push_back(laterRun.memory->residentMB);
            fileBacked.laterRun.push_back(laterRun.memory->fileBackedMB);
            std::printf(" %10.1f %17.1f", *laterRun.firstFrameMs, *laterRun.firstRowsMs);
        } else {
            std::printf(" %10s %17s", "-", "-");
        }
        std::printf(" %24.1f %10.1f", anchor.memory->residentMB, firstRun.memory->residentMB);
        if (local) {
            std::printf(" %10.1f", laterRun.memory->residentMB);
        }
        if (demo) {
            demoFrame.anchor.push_back(*laterRun.firstFrameMs);
            demoFrame.laterRun.push_back(*demoRun.firstFrameMs);
            std::printf(" %17.1f", *demoRun.firstFrameMs);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    rows.anchor = frame.anchor;
    std::printf("median of %d runs; anchor: the empty window\n", runs);
    printMedians("first frame", frame, "ms");
    if (local) {
        printMedians("first rows", rows, "ms");
    }
    printMedians("RSS at 3 s", resident, "MB");
    printMedians("  of it file-backed", fileBacked, "MB");
    if (demo) {
        std::printf("demo configuration (HTTPS, extra CA): first frame %.1f ms, %.2f x the later run on plain HTTP "
                    "(%.1f ms)\n",
                    median(demoFrame.laterRun), median(demoFrame.laterRun) / median(demoFrame.anchor),
                    median(demoFrame.anchor));
    }
    return 0;
}
