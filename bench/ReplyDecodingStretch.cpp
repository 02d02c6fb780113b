// How long a large list reply holds the main thread: 20,000 warrants arrive as one reply body and
// are parsed and read into records as the content services do it (on the decoding thread), while
// a 1 ms timer ticks on the main thread. The figure is the longest stretch between two ticks,
// against the anchor of the same timer ticking with nothing else to do, in the same run. For
// comparison, the same body read on the main thread itself.
//
// Prints, per case, the median over the rounds of the longest stretch (ms) and its ratio to the
// anchor's median.

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kWarrants = 20000;
constexpr int kRounds = 5;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray warrantsBody()
{
    QByteArray json = "[";
    for (int i = 0; i < kWarrants; ++i) {
        const QByteArray n = QByteArray::number(i);
        json += (i > 0 ? "," : "") + QByteArray(R"({"Id":)") + QByteArray::number(5000000 + i) + R"(,"Title":"WARRANT )"
            + n + R"(","PriceBid":0.52,"PriceAsk":0.54,"PriceChangePct":0.031,"StrikeType":"Call","ISIN":"CH0)" + n
            + R"(","Name":"Call on Share )" + n
            + R"(","StrikeLevel":105,"ExerciseDate":1750000000,"Ratio":"10:1","PriceCurrency":"CHF",)"
              R"("Leverage":6.2,"TradedVolume":25000,"PriceDateTime":1700000000,"IsTop":true})";
    }
    return json + ']';
}

// Runs the main thread's event loop with a 1 ms timer from start() until finish is called, and
// gives the longest stretch between two ticks (or between the last tick and the end), in ms.
double longestStretch(const std::function<void(std::function<void()> finish)>& start)
{
    using Clock = std::chrono::steady_clock;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    Clock::time_point last = Clock::now();
    double longest = 0;
    const auto note = [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    };
    QObject::connect(&tick, &QTimer::timeout, note);
    tick.start();
    bool finished = false;
    QTimer::singleShot(0, [&] {
        start([&] {
            finished = true;
            loop.quit();
        });
    });
    if (!finished) {
        loop.exec();
    }
    note();
    return longest;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    const QByteArray body = warrantsBody();
    std::vector<double> anchor;
    std::vector<double> offThread;
    std::vector<double> onThread;
    std::size_t records = 0;
    for (int round = 0; round < kRounds; ++round) {
        anchor.push_back(longestStretch([](std::function<void()> finish) { QTimer::singleShot(300, finish); }));
        offThread.push_back(longestStretch([&](std::function<void()> finish) {
            ReplyMapping::map<std::vector<WarrantDomainModel>>(Single<JsonReply>::just(JsonReply(body)), mapper)
                .subscribe(
                    [&records, finish](std::vector<WarrantDomainModel> list) {
                        records = list.size();
                        finish();
                    },
                    [finish](const ErrorBuilder&) { finish(); });
        }));
        onThread.push_back(longestStretch([&](const std::function<void()>& finish) {
            const Mapped<std::vector<WarrantDomainModel>> list
                = ReplyMapping::mapReply<std::vector<WarrantDomainModel>>(JsonReply(body), mapper);
            records = list ? list.value().size() : 0;
            finish();
        }));
    }
    const double base = median(anchor);
    std::printf("longest main-thread stretch while %d warrants arrive (%zu read), median of %d rounds:\n", kWarrants,
                records, kRounds);
    std::printf("  anchor (1 ms timer, nothing else): %.2f ms\n", base);
    std::printf("  read on the decoding thread:       %.2f ms  (%.2f x anchor)\n", median(offThread),
                median(offThread) / base);
    std::printf("  read on the main thread:           %.2f ms  (%.2f x anchor)\n", median(onThread),
                median(onThread) / base);
    return 0;
}
