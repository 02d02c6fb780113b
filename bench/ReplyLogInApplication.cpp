// Long replies in the application binary of this build at a later run, against the local service
// on loopback, each run a fresh child process in private folders:
// - nested share lists: every share list ("api/Underlyings/...") answers 1,000 objects nested
//   around one 30 MiB text (31.5 MB), which the log took 51 s to write and held SIGTERM for 31 s:
//   the time from the start to the list's "Response JSON" entry in the log file, and from SIGTERM
//   at moments after the first frame to the end of the process (and how it ended);
// - a 16 MB promotion (a list of 2,000,000 small objects in it), which held the window for 3 s:
//   from SIGTERM at moments after the first frame to the end. A main thread busy for more than
//   1.5 s does not take the signal up and the process is ended by the signal itself.
// Each against the demo's own replies in the same run (the anchor).
// Goals: the entry within seconds; every run ends within 3 s of SIGTERM, through the termination
// path (status 0).
//
// The application uses the real secret service: run inside scripts/with-test-session, e.g.
//   scripts/with-test-session build/rel/bench/bench_ReplyLogInApplication [--runs 2]

#include "ApplicationChild.h"
#include "BenchTiming.h"
#include "support/LocalServiceProcess.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include <csignal>

namespace {

constexpr int kChildDeadlineMs = 120000;
// When the signal comes, counted from the first frame.
constexpr int kMomentsMs[] = { 0, 150, 400, 1000, 2000 };
constexpr double kGoalMs = 3000;

struct Ending {
    double afterSignalMs = 0;
    bool throughTermination = false;
};

QString logFile(const QString& root)
{
    QDirIterator files(root, { QStringLiteral("VYXLogs.txt") }, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

// A child started, up to its first frame; none when it gave none.
bool launch(QProcess& child, const QTemporaryDir& root, const QString& application,
            const applicationchild::Service& service)
{
    applicationchild::storeLaterRun(root.path());
    child.setProcessEnvironment(applicationchild::environment(root.path(), service));
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(application, {});
    if (!child.waitForStarted(kChildDeadlineMs)) {
        return false;
    }
    while (child.waitForReadyRead(kChildDeadlineMs)) {
        while (child.canReadLine()) {
            if (child.readLine().startsWith("first-frame ")) {
                return true;
            }
        }
    }
    child.kill();
    child.waitForFinished(kChildDeadlineMs);
    return false;
}

std::optional<Ending> terminate(QProcess& child)
{
    const qint64 signalled = applicationchild::monotonicNanoseconds();
    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    if (!child.waitForFinished(kChildDeadlineMs)) {
        child.kill();
        child.waitForFinished(kChildDeadlineMs);
        return std::nullopt;
    }
    return Ending { double(applicationchild::monotonicNanoseconds() - signalled) / 1e6,
                    child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 };
}

// Milliseconds from the start to the first log line holding the marker; none within the deadline.
std::optional<double> entryAfterStart(const QString& application, const applicationchild::Service& service,
                                      const QByteArray& marker)
{
    QTemporaryDir root;
    QProcess child;
    const qint64 started = applicationchild::monotonicNanoseconds();
    if (!root.isValid() || !launch(child, root, application, service)) {
        return std::nullopt;
    }
    std::optional<double> found;
    while (!found && double(applicationchild::monotonicNanoseconds() - started) / 1e6 < kChildDeadlineMs) {
        QFile file(logFile(root.path()));
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(marker)) {
            found = double(applicationchild::monotonicNanoseconds() - started) / 1e6;
        } else {
            QThread::msleep(20);
        }
    }
    terminate(child);
    return found;
}

std::optional<Ending> endAfter(const QString& application, const applicationchild::Service& service, int momentMs)
{
    QTemporaryDir root;
    QProcess child;
    if (!root.isValid() || !launch(child, root, application, service)) {
        return std::nullopt;
    }
    QThread::msleep(static_cast<unsigned long>(momentMs));
    return terminate(child);
}

// The endings at every moment; false when a run failed.
bool report(const QString& application, const applicationchild::Service& service, int runs, double* worst)
{
    std::printf("signal after first frame (ms)   end after signal (ms): median   worst   through termination\n");
    for (const int moment : kMomentsMs) {
        std::vector<double> times;
        int throughTermination = 0;
        for (int run = 0; run < runs; ++run) {
            const std::optional<Ending> ending = endAfter(application, service, moment);
            if (!ending) {
                std::fprintf(stderr, "signal at %d ms: no first frame, or no end within %d s\n", moment,
                             kChildDeadlineMs / 1000);
                return false;
            }
            times.push_back(ending->afterSignalMs);
            throughTermination += ending->throughTermination ? 1 : 0;
        }
        const double longest = *std::max_element(times.begin(), times.end());
        *worst = std::max(*worst, longest);
        std::printf("%29d %29.1f %7.1f %12d/%d\n", moment, benchtiming::median(times), longest, throughTermination,
                    runs);
        std::fflush(stdout);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto [runs, application] = applicationchild::options(2, QStringLiteral(PBM_APPLICATION_PATH));

    LocalServiceProcess localService;
    if (!localService.start()) {
        std::fprintf(stderr, "the local service did not start: %s\n", qPrintable(localService.errorString()));
        return 1;
    }
    const auto answer = [&localService](const QString& path, const QString& head, const QString& piece, int repeat,
                                        const QString& tail) {
        return applicationchild::answerAlways(
            localService, path, { { "body", head }, { "piece", piece }, { "repeat", repeat }, { "tail", tail } });
    };
    const applicationchild::Service service { localService.httpBaseUrl(), localService.feedEndpoint(), {} };
    double worst = 0;

    // The demo's own replies: the anchor of the endings.
    std::printf("the demo's replies (anchor), %d runs\n", runs);
    double anchorWorst = 0;
    if (!report(application, service, runs, &anchorWorst)) {
        return 1;
    }

    // 1,000 objects nested around 30 MiB of text.
    if (!answer(QStringLiteral("/api/Underlyings/*"),
                QStringLiteral("[") + QStringLiteral("{\"a\":").repeated(1000) + '"', QString(1024, QLatin1Char('x')),
                30 * 1024, QStringLiteral("\"") + QStringLiteral("}").repeated(1000) + QStringLiteral("]"))) {
        std::fprintf(stderr, "the local service did not take the nested share list\n");
        return 1;
    }
    std::printf("nested share lists (31.5 MB), %d runs\n", runs);
    std::vector<double> entries;
    for (int run = 0; run < runs; ++run) {
        if (const std::optional<double> entry = entryAfterStart(application, service,
                                                                "/api/Underlyings/SMI - Response JSON: [{\"a\":")) {
            entries.push_back(*entry);
        } else {
            std::fprintf(stderr, "no entry of the share list within %d s\n", kChildDeadlineMs / 1000);
            return 1;
        }
    }
    std::printf("the share list's entry in the log after the start (ms): median %.1f, worst %.1f\n",
                benchtiming::median(entries), *std::max_element(entries.begin(), entries.end()));
    if (!report(application, service, runs, &worst)) {
        return 1;
    }
    localService.control("POST", QStringLiteral("/_control/clear"));

    // A promotion of 16 MB.
    if (!answer(QStringLiteral("/api/Promotion"), QStringLiteral("{\"Filler\":["), QStringLiteral("{\"b\":1},"),
                2'000'000, QStringLiteral("{\"b\":1}]}"))) {
        std::fprintf(stderr, "the local service did not take the promotion\n");
        return 1;
    }
    std::printf("a 16 MB promotion, %d runs\n", runs);
    if (!report(application, service, runs, &worst)) {
        return 1;
    }
    std::printf("worst end after SIGTERM: %.1f ms (%.2f of the %.0f ms goal)\n", worst, worst / kGoalMs, kGoalMs);
    return 0;
}
