// How long SIGTERM takes to end the application while big lists load: the application binary of
// this build, at a later run, against the local market-data service on loopback whose share lists
// ("api/Underlyings/...") and cryptocurrency list answer 20,000 rows each. The signal comes at a
// series of moments after the first frame, from while the lists are on the wire or being read to
// after their rows are on screen; each run is a fresh child process in private folders.
//
// For each moment: the time from the signal to the end of the process (the worst and the median
// of the runs), how many of the runs had shown their first rows by then, and how many left through
// the termination path (status 0) rather than being ended by the signal's own action, which the
// application falls back to when its main thread does not take the signal up in time. Goal: every
// run ends within 2 s.
//
// The application uses the real secret service: run inside scripts/with-test-session, e.g.
//   scripts/with-test-session build/rel/bench/bench_TerminationWhileLoading [--runs 3]

#include "ApplicationChild.h"
#include "BenchTiming.h"
#include "BigLists.h"
#include "support/LocalServiceProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include <csignal>

namespace {

constexpr int kChildDeadlineMs = 60000;
constexpr int kRows = 20000;
// When the signal comes, counted from the first frame.
constexpr int kMomentsMs[] = { 0, 50, 150, 300, 600, 1000, 2000 };
constexpr double kGoalMs = 2000;

struct Ending {
    double afterSignalMs = 0;
    bool rowsShown = false;
    bool throughTermination = false;
};

// Starts the application, waits for its first frame and then the moment, sends SIGTERM and times
// the end of the process; nothing when it gave no first frame or did not end.
std::optional<Ending> endWhileLoading(const QString& application, const applicationchild::Service& service,
                                      int momentMs)
{
    QTemporaryDir root;
    if (!root.isValid()) {
        return std::nullopt;
    }
    applicationchild::storeLaterRun(root.path());
    QProcess child;
    child.setProcessEnvironment(applicationchild::environment(root.path(), service));
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(application, {});
    if (!child.waitForStarted(kChildDeadlineMs)) {
        return std::nullopt;
    }
    bool framed = false;
    Ending ending;
    const auto readLines = [&] {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine();
            framed = framed || line.startsWith("first-frame ");
            ending.rowsShown = ending.rowsShown || line.startsWith("first-rows ");
        }
    };
    while (!framed && child.waitForReadyRead(kChildDeadlineMs)) {
        readLines();
    }
    if (!framed) {
        child.kill();
        child.waitForFinished(kChildDeadlineMs);
        return std::nullopt;
    }
    QThread::msleep(static_cast<unsigned long>(momentMs));
    child.waitForReadyRead(0);
    readLines();

    const qint64 signalled = applicationchild::monotonicNanoseconds();
    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    if (!child.waitForFinished(kChildDeadlineMs)) {
        child.kill();
        child.waitForFinished(kChildDeadlineMs);
        return std::nullopt;
    }
    ending.afterSignalMs = double(applicationchild::monotonicNanoseconds() - signalled) / 1e6;
    ending.throughTermination = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return ending;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto [runs, application] = applicationchild::options(3, QStringLiteral(PBM_APPLICATION_PATH));

    LocalServiceProcess localService;
    if (!localService.start()) {
        std::fprintf(stderr, "the local service did not start: %s\n", qPrintable(localService.errorString()));
        return 1;
    }
    const auto bigList = [&localService](const QString& path, const QByteArray& body) {
        return applicationchild::answerAlways(localService, path, { { "body", QString::fromUtf8(body) } });
    };
    if (!bigList(QStringLiteral("/api/Underlyings/*"), biglists::sharesBody(kRows))
        || !bigList(QStringLiteral("/api/Cryptos"), biglists::cryptosBody(kRows))) {
        std::fprintf(stderr, "the local service did not take the big lists\n");
        return 1;
    }
    // Plain HTTP, as in the start-up benchmark: the same replies without the test authority's cost.
    const applicationchild::Service service { localService.httpBaseUrl(), localService.feedEndpoint(), {} };

    std::printf("%d rows per list, %d runs per moment; goal: every run ends within %.0f ms of SIGTERM\n", kRows, runs,
                kGoalMs);
    std::printf("signal after first frame (ms)   end after signal (ms): median   worst   rows shown   through "
                "termination\n");
    double worst = 0;
    for (const int moment : kMomentsMs) {
        std::vector<double> times;
        int rowsShown = 0;
        int throughTermination = 0;
        for (int run = 0; run < runs; ++run) {
            const std::optional<Ending> ending = endWhileLoading(application, service, moment);
            if (!ending) {
                std::fprintf(stderr,
                             "signal at %d ms: the application gave no first frame or did not end within %d s\n",
                             moment, kChildDeadlineMs / 1000);
                return 1;
            }
            times.push_back(ending->afterSignalMs);
            rowsShown += ending->rowsShown ? 1 : 0;
            throughTermination += ending->throughTermination ? 1 : 0;
        }
        const double longest = *std::max_element(times.begin(), times.end());
        worst = std::max(worst, longest);
        std::printf("%29d %29.1f %7.1f %9d/%d %12d/%d\n", moment, benchtiming::median(times), longest, rowsShown, runs,
                    throughTermination, runs);
        std::fflush(stdout);
    }
    std::printf("worst end after SIGTERM: %.1f ms (%.2f of the %.0f ms goal)\n", worst, worst / kGoalMs, kGoalMs);
    return 0;
}
