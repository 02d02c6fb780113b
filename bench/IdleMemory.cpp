// Memory at rest: the application at a later run (disclaimer accepted, promotion shown) on its first
// tab, Equities, against the local market-data service on loopback, left alone for --minutes
// (default 20) while the service's feed runs at --rate updates a second (default 20, the service's
// own pace; 0 for no feed at all). Its resident memory is read from /proc every 30 s; the first
// two minutes are its warm-up (the tabs built after the first frame, the first refreshes), and the
// growth is the least-squares slope of the samples after them, in kB a minute: of the whole
// resident set, and of its anonymous part (the heap, where a growing container shows).
//
// The application uses the real secret service: run inside scripts/with-test-session, e.g.
//   scripts/with-test-session build/rel/bench/bench_IdleMemory [--minutes 20] [--rate 20]
// The goal is less than 20 kB a minute.

#include "ApplicationChild.h"
#include "support/LocalServiceProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kChildDeadlineMs = 60000;
constexpr int kSampleEverySeconds = 30;
constexpr int kWarmUpSeconds = 120;

struct Sample {
    double minute = 0;
    double residentKB = 0;
    double anonymousKB = 0;
};

std::optional<Sample> sample(qint64 pid, double minute)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    Sample result { minute, -1, -1 };
    for (const QByteArray& line : status.readAll().split('\n')) {
        const double kilobytes = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
        if (line.startsWith("VmRSS:")) {
            result.residentKB = kilobytes;
        } else if (line.startsWith("RssAnon:")) {
            result.anonymousKB = kilobytes;
        }
    }
    if (result.residentKB < 0 || result.anonymousKB < 0) {
        return std::nullopt;
    }
    return result;
}

// The least-squares slope of value over minute.
template<typename Value>
double slope(const std::vector<Sample>& samples, Value value)
{
    const double n = double(samples.size());
    double sumX = 0;
    double sumY = 0;
    double sumXY = 0;
    double sumXX = 0;
    for (const Sample& s : samples) {
        const double y = value(s);
        sumX += s.minute;
        sumY += y;
        sumXY += s.minute * y;
        sumXX += s.minute * s.minute;
    }
    const double denominator = n * sumXX - sumX * sumX;
    return denominator > 0 ? (n * sumXY - sumX * sumY) / denominator : 0;
}

double option(const QString& name, double fallback)
{
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(name);
    bool ok = false;
    const double value = at >= 0 ? arguments.value(at + 1).toDouble(&ok) : 0;
    return ok && value >= 0 ? value : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double minutes = std::max(3.0, option(QStringLiteral("--minutes"), 20));
    const double rate = option(QStringLiteral("--rate"), 20);
    const QString application = applicationchild::options(1, QStringLiteral(PBM_APPLICATION_PATH)).application;

    LocalServiceProcess::Options serviceOptions;
    serviceOptions.feedRate = rate;
    LocalServiceProcess service(serviceOptions);
    if (!service.start()) {
        std::fprintf(stderr, "the local service did not start: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    applicationchild::storeLaterRun(root.path());
    QProcess child;
    // Plain HTTP, as in the start-up benchmark.
    child.setProcessEnvironment(applicationchild::environment(
        root.path(), applicationchild::Service { service.httpBaseUrl(), service.feedEndpoint(), {} }));
    child.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = applicationchild::monotonicNanoseconds();
    child.start(application, {});
    bool rows = false;
    while (!rows && child.waitForReadyRead(kChildDeadlineMs)) {
        while (child.canReadLine()) {
            rows = rows || child.readLine().startsWith("first-rows ");
        }
    }
    if (!rows) {
        std::fprintf(stderr, "the application showed no rows within %d s\n", kChildDeadlineMs / 1000);
        return 1;
    }

    std::printf("the application on Equities, feed at %.0f updates/s, sampled every %d s for %.0f minutes\n", rate,
                kSampleEverySeconds, minutes);
    std::printf("minute   RSS (kB)   anonymous (kB)\n");
    std::vector<Sample> settled;
    const auto elapsedMinutes = [started] { return double(applicationchild::monotonicNanoseconds() - started) / 60e9; };
    for (int tick = 1; elapsedMinutes() < minutes; ++tick) {
        const qint64 due = started + qint64(tick) * kSampleEverySeconds * 1'000'000'000LL;
        const qint64 wait = due - applicationchild::monotonicNanoseconds();
        if (wait > 0) {
            QThread::usleep(static_cast<unsigned long>(wait / 1000));
        }
        child.readAllStandardOutput();
        const std::optional<Sample> now = sample(child.processId(), elapsedMinutes());
        if (child.state() != QProcess::Running || !now) {
            std::fprintf(stderr, "the application ended after %.1f minutes\n", elapsedMinutes());
            return 1;
        }
        std::printf("%6.1f %10.0f %16.0f\n", now->minute, now->residentKB, now->anonymousKB);
        std::fflush(stdout);
        if (now->minute * 60 >= kWarmUpSeconds) {
            settled.push_back(*now);
        }
    }
    child.terminate();
    if (!child.waitForFinished(kChildDeadlineMs)) {
        child.kill();
        child.waitForFinished(kChildDeadlineMs);
    }
    if (settled.size() < 2) {
        std::fprintf(stderr, "too few samples after the warm-up\n");
        return 1;
    }
    std::printf("growth after the warm-up (%zu samples, least squares): RSS %+.1f kB/min, anonymous %+.1f kB/min"
                " (goal: under 20 kB/min)\n",
                settled.size(), slope(settled, [](const Sample& s) { return s.residentKB; }),
                slope(settled, [](const Sample& s) { return s.anonymousKB; }));
    return 0;
}
