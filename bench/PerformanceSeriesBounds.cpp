// A performance series of 1,000,000 points (about 30 MB of JSON) against one of 100, each taken
// the way the performance page takes it: the reply body handed to the content service's reading
// (parsed, read and reduced to what a chart draws on the decoding thread), the series that
// arrives drawn by a chart view, and the chart painted. Per case: the growth of the process's
// peak memory (the body included, as the network would hand it over), the main thread's longest
// stretch (between two ticks of a 1 ms timer) and the time to the painted chart, each with its
// ratio to the 100-point series in the same run.
// Goal: the long series costs under 150 MB more than the short one, and no stretch over 50 ms;
// also when it holds values written "0.0".
//
//     bench_PerformanceSeriesBounds [rounds] [--unreduced]
//
// --unreduced adds the same series read without the reduction, as the charts took it before.

#include "BenchTiming.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceContentServiceImpl.h"
#include "Library/UI/ReusableViews/Chart/ChartView.h"
#include "Library/UI/ReusableViews/Chart/PerformanceChartData.h"
#include "Platform/Widgets/Layout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr qsizetype kLongestPoint = 64;

// The series text as the service sends it: a minute apart, values on a random walk. It grows as
// the transport grows a body it collects (ParsedJson::reserveWithPadding before each piece).
// With `zeros`, the values are the change in percent from the first point, written "0.0" where
// they round to zero (the first one always): doubles that read as zero, which the parser's check
// for numbers too small to hold looks at.
QByteArray seriesBody(std::size_t points, bool zeros)
{
    QByteArray text;
    text += R"({"Data":[)";
    std::array<char, 64> number {};
    // A random walk, the same for every call.
    std::mt19937 rng(7);
    std::normal_distribution<double> move(0.0, 0.001);
    double level = 100;
    const auto append = [&](auto figure) {
        const auto written = std::to_chars(number.data(), number.data() + number.size(), figure);
        text.append(number.data(), written.ptr - number.data());
    };
    for (std::size_t i = 0; i < points; ++i) {
        ParsedJson::reserveWithPadding(text, kLongestPoint);
        text += i == 0 ? R"({"X":)" : R"(,{"X":)";
        append(std::int64_t(1'640'000'000 + 60 * i));
        text += R"(,"Y":)";
        level *= std::exp(move(rng));
        const double value = std::round((zeros ? level - 100 : level) * 1e4) / 1e4;
        if (zeros && (i == 0 || value == 0)) {
            text += "0.0";
        } else {
            append(value);
        }
        text += '}';
    }
    ParsedJson::reserveWithPadding(text, kLongestPoint);
    text += R"(],"XAxisInterval":3600,"Precision":2})";
    return text;
}

struct Result {
    double peakGrowthMiB = 0;
    double longestStretchMs = 0;
    double shownMs = 0;
    std::size_t drawnPoints = 0;
};

// One series taken as the page takes it, while a 1 ms timer ticks on the main thread.
Result showSeries(ChartView& view, std::size_t points, bool reduced, bool zeros = false)
{
    using Clock = std::chrono::steady_clock;
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    Result result;
    // What the cases before freed goes back to the system, so that each case's growth is its own.
    malloc_trim(0);
    benchtiming::resetPeakMemory();
    const long before = benchtiming::statusKiB("VmRSS");
    // The body as the transport hands it on; made before the clock starts, as the network
    // delivers it in pieces.
    QByteArray body = seriesBody(points, zeros);
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    Clock::time_point last = Clock::now();
    const auto note = [&] {
        const Clock::time_point now = Clock::now();
        result.longestStretchMs = std::max(result.longestStretchMs,
                                           std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    };
    QObject::connect(&tick, &QTimer::timeout, note);
    QElapsedTimer timer;
    timer.start();
    tick.start();
    QTimer::singleShot(0, [&] {
        const Single<JsonReply> reply = Single<JsonReply>::just(JsonReply(std::move(body)));
        const Single<ChartDataDomainModel> series = reduced
            ? PerformanceContentServiceImpl::drawableSeries(reply, mapper)
            : ReplyMapping::map<ChartDataDomainModel>(reply, mapper);
        series.subscribe(
            [&](const ChartDataDomainModel& model) {
                result.drawnPoints = model.data.size();
                view.update(performanceChartData(model), model.interval, int(model.precision));
                view.repaint();
                loop.quit();
            },
            [&](const ErrorBuilder&) { loop.quit(); });
    });
    loop.exec();
    note();
    result.shownMs = double(timer.nsecsElapsed()) / 1e6;
    result.peakGrowthMiB = double(benchtiming::statusKiB("VmHWM") - before) / 1024;
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    int rounds = 3;
    bool unreduced = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--unreduced") == 0) {
            unreduced = true;
        } else {
            rounds = std::max(1, std::atoi(argv[i]));
        }
    }

    // The full-screen chart of the 375-point window.
    ChartView view(ChartView::ViewType::fullScreenLandscapeOnly);
    view.resize(375, 700);
    view.show();
    ui::Layout::layoutIfNeeded(&view);
    QApplication::processEvents();
    showSeries(view, 100, true); // the chart library loaded, the first paint done

    struct Case {
        const char* name;
        std::size_t points;
        bool reduced;
        bool zeros;
        std::vector<Result> results;
    };
    std::vector<Case> cases = { { "100 points (anchor)", 100, true, false, {} },
                                { "1,000,000 points", 1'000'000, true, false, {} },
                                { "1,000,000 points in percent, \"0.0\" among them", 1'000'000, true, true, {} } };
    if (unreduced) {
        cases.push_back({ "1,000,000 points, not reduced (as before)", 1'000'000, false, false, {} });
    }
    for (int round = 0; round < rounds; ++round) {
        for (Case& c : cases) {
            c.results.push_back(showSeries(view, c.points, c.reduced, c.zeros));
        }
    }

    // Per case the worst round: peak growth, longest stretch, and the median time to the chart.
    const auto worst = [](const Case& c, double Result::*field) {
        double value = 0;
        for (const Result& r : c.results) {
            value = std::max(value, r.*field);
        }
        return value;
    };
    const auto median = [](const Case& c) {
        std::vector<double> values;
        for (const Result& r : c.results) {
            values.push_back(r.shownMs);
        }
        return benchtiming::median(values);
    };
    const Case& anchor = cases.front();
    const double anchorPeak = worst(anchor, &Result::peakGrowthMiB);
    const double anchorStretch = std::max(worst(anchor, &Result::longestStretchMs), 0.001);
    const double anchorShown = std::max(median(anchor), 0.001);
    std::printf("%-44s %8s %10s %8s %12s %8s %10s %8s\n", "series (worst of rounds)", "drawn", "peak MiB", "- anchor",
                "stretch ms", "ratio", "shown ms", "ratio");
    for (const Case& c : cases) {
        const double peak = worst(c, &Result::peakGrowthMiB);
        const double stretch = worst(c, &Result::longestStretchMs);
        const double shown = median(c);
        std::printf("%-44s %8zu %10.1f %8.1f %12.2f %8.2f %10.1f %8.2f\n", c.name, c.results.back().drawnPoints, peak,
                    peak - anchorPeak, stretch, stretch / anchorStretch, shown, shown / anchorShown);
    }
    std::printf("goal: the 1,000,000-point series under 150 MiB over the anchor, no stretch over 50 ms (%d rounds)\n",
                rounds);
    return 0;
}
