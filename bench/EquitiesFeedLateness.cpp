// How late a fast feed makes the application: the main thread's 10 ms timer in the application as
// it is launched, on its first tab (Equities) while the local service publishes a fast feed,
// against the same timer in an empty Qt window of the phone's size (the anchor), in the same run.
// Each side is a child process of its own, alternately, so that neither inherits the other's heap,
// threads or caches.
//
// - The application is the program of the same build at a later run (disclaimer accepted,
//   promotion shown) in private folders, configured as scripts/run configures the demo: the local
//   service (tools/local-service) over HTTPS with its throw-away CA named by
//   "extraCACertificateFiles", and its feed at --rate price moves a second (default 665). All of it
//   runs: the tab bar, the tabs built after the first frame and their feeds, the log as shipped.
//   Both sides run on the offscreen platform unless QT_QPA_PLATFORM names another (every frame is
//   painted and flushed to its backing store).
// - Lateness: how much later than 10 ms after the previous one each timeout of a precise repeating
//   timer comes, over --seconds (default 15), starting --warm-up seconds (default 6) after the
//   first frame (FirstFrameReport's PBM_REPORT_LATENESS); the application's first list rows are on
//   screen by then.
//
// Run inside scripts/with-test-session (the application uses the secret service), e.g.
//   scripts/with-test-session build/rel/bench/bench_EquitiesFeedLateness [--runs 5] [--rate 665]
// The summary gives the median of the runs' p50, p99 and worst lateness of both sides, and the
// ratio of the p99s (application / empty window).

#include "ApplicationChild.h"
#include "support/LocalServiceProcess.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kChildDeadlineMs = 180000;

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

double median(const std::vector<double>& values)
{
    return percentile(values, 0.5);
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

struct Result {
    double p50 = 0;
    double p99 = 0;
    double worst = 0;
};

// Starts the child, reads its lines until its lateness comes (the application's first rows must
// have come before), then ends it.
std::optional<Result> runChild(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment, bool needsRows)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(program, arguments);
    std::optional<Result> result;
    bool rows = false;
    if (child.waitForStarted(kChildDeadlineMs)) {
        while (!result && child.waitForReadyRead(kChildDeadlineMs)) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                rows = rows || line.startsWith("first-rows ");
                Result read;
                if (std::sscanf(line.constData(), "lateness p50 %lf p99 %lf worst %lf", &read.p50, &read.p99,
                                &read.worst)
                    == 3) {
                    result = read;
                }
            }
        }
    }
    child.terminate();
    if (!child.waitForFinished(kChildDeadlineMs)) {
        child.kill();
        child.waitForFinished(kChildDeadlineMs);
    }
    if (needsRows && !rows) {
        std::fprintf(stderr, "the application showed no list rows before its lateness was measured\n");
        return std::nullopt;
    }
    return result;
}

double option(const QStringList& arguments, const QString& name, double fallback)
{
    const auto found = arguments.indexOf(name);
    return found >= 0 && found + 1 < arguments.size() ? arguments[found + 1].toDouble() : fallback;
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
    const QStringList arguments = QCoreApplication::arguments();
    const double seconds = option(arguments, QStringLiteral("--seconds"), 15);
    const double warmUp = option(arguments, QStringLiteral("--warm-up"), 6);
    const double rate = option(arguments, QStringLiteral("--rate"), 665);
    const auto [runs, application] = applicationchild::options(5, QStringLiteral(PBM_APPLICATION_PATH));

    LocalServiceProcess service(LocalServiceProcess::Options { 1, rate, {} });
    if (!service.start()) {
        std::fprintf(stderr, "the local service did not start: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    const applicationchild::Service demo { service.httpsBaseUrl(), service.feedEndpoint(), service.caFile() };

    std::vector<Result> empty;
    std::vector<Result> launched;
    std::printf("feed at %.0f moves/s; lateness over %.0f s from %.0f s after the first frame\n", rate, seconds,
                warmUp);
    std::printf("run  side            p50 ms  p99 ms  worst ms\n");
    for (int run = 1; run <= runs; ++run) {
        for (const bool anchor : { true, false }) {
            QTemporaryDir root;
            if (!root.isValid()) {
                return 1;
            }
            if (!anchor) {
                applicationchild::storeLaterRun(root.path());
            }
            QProcessEnvironment environment = applicationchild::environment(root.path(), demo);
            environment.insert(QString::fromLatin1(FirstFrameReport::kLatenessVariable),
                               QStringLiteral("%1:%2").arg(warmUp).arg(seconds));
            if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
                environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            }
            const std::optional<Result> result = anchor
                ? runChild(QCoreApplication::applicationFilePath(), { QStringLiteral("--empty") }, environment, false)
                : runChild(application, {}, environment, true);
            if (!result) {
                std::fprintf(stderr, "run %d: the %s gave no lateness\n", run, anchor ? "empty window" : "application");
                return 1;
            }
            (anchor ? empty : launched).push_back(*result);
            std::printf("%3d  %-14s %7.2f %7.2f %9.2f\n", run, anchor ? "empty window" : "application", result->p50,
                        result->p99, result->worst);
            std::fflush(stdout);
        }
    }
    const auto medianOf = [](const std::vector<Result>& results, double Result::*field) {
        std::vector<double> values;
        for (const Result& result : results) {
            values.push_back(result.*field);
        }
        return median(values);
    };
    for (const auto& [name, results] :
         { std::pair { "empty window", &empty }, std::pair { "application", &launched } }) {
        std::printf("median %-14s p50 %.2f  p99 %.2f  worst %.2f ms\n", name, medianOf(*results, &Result::p50),
                    medianOf(*results, &Result::p99), medianOf(*results, &Result::worst));
    }
    std::printf("p99 lateness at %.0f moves/s: %.2f x the empty window's (median of %d runs)\n", rate,
                medianOf(launched, &Result::p99) / medianOf(empty, &Result::p99), runs);
    return 0;
}
