// How late a fast feed makes the window: the main thread's 10 ms timer on the Equities tab while
// the local service publishes a fast feed, against the same timer in an empty Qt window of the
// phone's size (the anchor), in the same run. Each side runs in a child process of its own (this
// program with --empty or --equities), alternately, so that neither inherits the other's heap,
// threads or caches.
//
// - The Equities tab is built through its own assembly as the application builds it, in a phone
//   window on the offscreen platform (every frame is painted and flushed to its backing store),
//   against the local service (tools/local-service) over HTTPS with its feed at --rate updates a
//   second (default 665). Measuring starts once the first page shows its tiles and its feed runs.
// - Lateness: how much later than 10 ms after the previous one each timeout comes (a precise
//   repeating timer), over --seconds (default 15) of each run.
// - Longest hold: the longest single event delivery on the main thread while measuring (a feed
//   batch with its binding, or a paint with its layout), the time no timer can fire.
//
// Run inside scripts/with-test-session (the feed's key goes through the secret service), e.g.
//   scripts/with-test-session build/rel/bench/bench_EquitiesFeedLateness [--runs 5] [--rate 665]
// The summary gives the median of the runs' p50, p99 and worst lateness and longest hold of both
// sides, and the ratio of the p99s (Equities / empty window).

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/Equities/EquitiesAssembly.h"
#include "InProcessService.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Services/News/NewsUpdateNotifierImp.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/SystemFont.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ScrollIndicatorStyle.h"
#include "Platform/Widgets/Window.h"
#include "support/LocalServiceProcess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kTimerMs = 10;
constexpr int kChildDeadlineMs = 180000;

qint64 monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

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

// Times every event delivered at the top of the main thread's loop while `measuring`.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!measuring || depth_ > 0) {
            return QApplication::notify(receiver, event);
        }
        ++depth_;
        const qint64 start = monotonicNanoseconds();
        const bool result = QApplication::notify(receiver, event);
        longestHoldMs = std::max(longestHoldMs, double(monotonicNanoseconds() - start) / 1e6);
        --depth_;
        return result;
    }

    bool measuring = false;
    double longestHoldMs = 0;

private:
    int depth_ = 0;
};

// Runs the 10 ms timer for `seconds` and prints one result line.
int measureLateness(TimedApplication& app, double seconds)
{
    std::vector<double> lateness;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(kTimerMs);
    qint64 previous = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = monotonicNanoseconds();
        if (previous != 0) {
            lateness.push_back(std::max(0.0, double(now - previous) / 1e6 - kTimerMs));
        }
        previous = now;
    });
    QTimer::singleShot(int(seconds * 1000), &app, &QCoreApplication::quit);
    app.measuring = true;
    timer.start();
    app.exec();
    app.measuring = false;
    std::printf("result p50 %.3f p99 %.3f worst %.3f hold %.3f ticks %zu\n", percentile(lateness, 0.5),
                percentile(lateness, 0.99), percentile(lateness, 1.0), app.longestHoldMs, lateness.size());
    std::fflush(stdout);
    return 0;
}

int runEmpty(int argc, char** argv, double seconds)
{
    TimedApplication app(argc, argv);
    QWidget window;
    window.resize(375, 812);
    window.show();
    // The window's first frame is out of the way.
    QTimer::singleShot(500, &app, &QCoreApplication::quit);
    app.exec();
    return measureLateness(app, seconds);
}

// Spins the loop until `condition` holds or the deadline passes.
template<typename Condition>
bool spinUntil(Condition condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return condition();
}

int runEquities(int argc, char** argv, double seconds, double rate)
{
    TimedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("PrivateBankMarketsBench"));
    QApplication::setApplicationName(QStringLiteral("PrivateBankMarketsBench"));
    SystemFont::install();
    ui::ScrollIndicatorStyle::install();

    LocalServiceProcess service(LocalServiceProcess::Options { 1, rate, {} });
    if (!service.start()) {
        std::fprintf(stderr, "the local service did not start: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    QTemporaryDir folder;
    if (!benchservice::useInProcess(service, folder, true)) {
        return 1;
    }
    if (!Keychain::shared().set(QString::fromLatin1(SocketsManager::kServerKeyItem), service.publicKey())) {
        std::fprintf(stderr, "the feed's key could not be stored (run inside scripts/with-test-session)\n");
        return 1;
    }

    int status = 0;
    {
        AssemblyFactoryImpl factory(std::make_shared<ServiceFactoryImpl>(), std::make_shared<NewsUpdateNotifierImp>());
        ui::Window window;
        window.makeKeyAndVisible();
        auto* navigation = new ui::NavigationController(factory.makeEquitiesAssembly()->buildModule());
        window.setRootViewController(navigation);
        // The first page's tiles are on screen and a second of the feed has come in.
        const bool shown = spinUntil(
            [&] {
                for (const ui::CollectionView* tiles : window.findChildren<ui::CollectionView*>()) {
                    if (tiles->isVisible() && !tiles->visibleCells().empty()) {
                        return true;
                    }
                }
                return false;
            },
            60000);
        if (!shown) {
            std::fprintf(stderr, "the Equities tab showed no tiles\n");
            status = 1;
        } else {
            QTimer::singleShot(2000, &app, &QCoreApplication::quit);
            app.exec();
            status = measureLateness(app, seconds);
        }
        window.setRootViewController(nullptr);
    }
    Keychain::shared().remove(QString::fromLatin1(SocketsManager::kServerKeyItem));
    NetworkTransport::setShared(nullptr);
    return status;
}

struct Result {
    double p50 = 0;
    double p99 = 0;
    double worst = 0;
    double hold = 0;
};

std::optional<Result> runChild(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(kChildDeadlineMs)) {
        child.kill();
        child.waitForFinished();
        return std::nullopt;
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        Result result;
        if (std::sscanf(line.constData(), "result p50 %lf p99 %lf worst %lf hold %lf", &result.p50, &result.p99,
                        &result.worst, &result.hold)
            == 4) {
            return result;
        }
    }
    return std::nullopt;
}

double option(const QStringList& arguments, const QString& name, double fallback)
{
    const auto found = arguments.indexOf(name);
    return found >= 0 && found + 1 < arguments.size() ? arguments[found + 1].toDouble() : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const double seconds = option(arguments, QStringLiteral("--seconds"), 15);
    const double rate = option(arguments, QStringLiteral("--rate"), 665);
    if (arguments.contains(QStringLiteral("--empty"))) {
        return runEmpty(argc, argv, seconds);
    }
    if (arguments.contains(QStringLiteral("--equities"))) {
        return runEquities(argc, argv, seconds, rate);
    }
    QCoreApplication app(argc, argv);
    const int runs = std::max(1, int(option(arguments, QStringLiteral("--runs"), 5)));
    const QStringList common { QStringLiteral("--seconds"), QString::number(seconds), QStringLiteral("--rate"),
                               QString::number(rate) };
    std::vector<Result> empty;
    std::vector<Result> equities;
    std::printf("run  side            p50 ms  p99 ms  worst ms  longest hold ms\n");
    for (int run = 1; run <= runs; ++run) {
        for (const bool anchor : { true, false }) {
            const std::optional<Result> result = runChild(
                QStringList { anchor ? QStringLiteral("--empty") : QStringLiteral("--equities") } + common);
            if (!result) {
                std::fprintf(stderr, "run %d: the %s gave no result\n", run, anchor ? "empty window" : "Equities tab");
                return 1;
            }
            (anchor ? empty : equities).push_back(*result);
            std::printf("%3d  %-14s %7.2f %7.2f %9.2f %16.2f\n", run, anchor ? "empty window" : "Equities", result->p50,
                        result->p99, result->worst, result->hold);
        }
    }
    const auto medianOf = [](const std::vector<Result>& results, double Result::*field) {
        std::vector<double> values;
        for (const Result& result : results) {
            values.push_back(result.*field);
        }
        return median(values);
    };
    for (const auto& [name, results] : { std::pair { "empty window", &empty }, std::pair { "Equities", &equities } }) {
        std::printf("median %-14s p50 %.2f  p99 %.2f  worst %.2f  longest hold %.2f ms\n", name,
                    medianOf(*results, &Result::p50), medianOf(*results, &Result::p99),
                    medianOf(*results, &Result::worst), medianOf(*results, &Result::hold));
    }
    std::printf("p99 lateness at %.0f updates/s: %.2f x the empty window's (median of %d runs)\n", rate,
                medianOf(equities, &Result::p99) / medianOf(empty, &Result::p99), runs);
    return 0;
}
