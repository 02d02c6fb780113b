// The transport's log entry of a reply body ("Response JSON"), written from the body's text:
// - peak memory: a performance series of 1,000,000 points (about 30 MB) taken from the local
//   service through the transport and read as the performance page reads it, with the log as
//   shipped (every category on) against the same with the API-response category off, in the same
//   run (the growth of the process's peak over its size before the request, worst of the rounds);
// - the log thread's time for the entry of a 10 KB reply, written from its text, against the
//   entry as it was made before: the body parsed into Qt's JSON value and written out compactly
//   (thread CPU time per entry, redaction and cut included, median of batches).
// Goal: the series with the log on peaks at most 1.3 times as high as with it off; the 10 KB
// entry costs at most what it did.
//
//     scripts/with-test-session bench_ReplyLogBounds [rounds]

#include "BenchTiming.h"

#include "InProcessService.h"
#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Network/Performance/PerformanceTransportService.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceContentServiceImpl.h"
#include "Library/Logger/LogWorker.h"
#include "Library/Logger/Logger.h"
#include "Library/Logger/PersonalValueMask.h"
#include "support/LocalServiceProcess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The entry as it was made before: the parsed value written out by Qt's JSON document.
QByteArray entryFromParsedValue(const QUrl& url, const QByteArray& body)
{
    const std::optional<QJsonValue> value = NativeJSONMapper::replyBody(body);
    const QJsonDocument document = value->isArray() ? QJsonDocument(value->toArray())
                                                    : QJsonDocument(value->toObject());
    return LogWorker::entryText(url.toString(QUrl::FullyEncoded) + QStringLiteral(" - Response JSON: ")
                                    + QString::fromUtf8(document.toJson(QJsonDocument::Compact)),
                                PersonalValueMask());
}

QByteArray entryFromText(const QUrl& url, const QByteArray& body)
{
    const Logger::MessageStart start = NetworkTransport::responseLogEntry(url, 200, body);
    return LogWorker::entryText(start.text, PersonalValueMask(), start.bytesAfter);
}

// About 10 KB of a list reply: rows of a share list.
QByteArray listReply()
{
    QByteArray text = "[";
    for (int i = 0; text.size() < 10 * 1024; ++i) {
        text += (i == 0 ? "" : ",") + QByteArray(R"({"Id":)") + QByteArray::number(2100 + i) + R"(,"Valor":")"
            + QByteArray::number(100000 + i) + R"(","Title":"Demo Share )" + QByteArray::number(i)
            + R"( AG","PriceBid":123.45,"PriceAsk":123.55,"PriceChangePct":-1.25,"PriceDateTime":1700000000.125,)"
            + R"("Currency":"CHF","IsTradable":true,"Sector":null})";
    }
    return text + ']';
}

// Thread CPU time per entry, median of batches, for both ways alternately.
void entryCost(int rounds)
{
    const QUrl url(QStringLiteral("https://127.0.0.1:8443/api/Underlyings/SMI"));
    const QByteArray body = listReply();
    if (entryFromText(url, body) != entryFromParsedValue(url, body)) {
        std::printf("the two entries differ\n");
    }
    constexpr int kBatch = 200;
    std::vector<double> before;
    std::vector<double> now;
    std::vector<double> ratios;
    for (int batch = 0; batch < 10 * rounds; ++batch) {
        double start = benchtiming::threadSeconds();
        for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(entryFromParsedValue(url, body));
        }
        const double old = (benchtiming::threadSeconds() - start) / kBatch;
        start = benchtiming::threadSeconds();
        for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(entryFromText(url, body));
        }
        const double fresh = (benchtiming::threadSeconds() - start) / kBatch;
        before.push_back(old * 1e6);
        now.push_back(fresh * 1e6);
        ratios.push_back(fresh / old);
    }
    std::printf("entry of a %lld-byte reply (log thread, us per entry): from the parsed value %.1f, "
                "from the text %.1f, ratio median %.2f (goal at most 1)\n",
                static_cast<long long>(body.size()), benchtiming::median(before), benchtiming::median(now),
                benchtiming::median(ratios));
}

// One series taken through the transport and read as the page reads it, the log written; the
// growth of the peak in MiB.
double seriesPeakMiB(PerformanceContentServiceImpl& service, std::size_t* points)
{
    malloc_trim(0);
    benchtiming::resetPeakMemory();
    const long before = benchtiming::statusKiB("VmRSS");
    QEventLoop loop;
    bool failed = false;
    service.loadPerformance(QStringLiteral("1001"), K::Chart::Period::year)
        .subscribe(
            [&](const ChartDataDomainModel& series) {
                *points = series.data.size();
                loop.quit();
            },
            [&](const ErrorBuilder&) {
                failed = true;
                loop.quit();
            });
    QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
    loop.exec();
    Logger::flush();
    if (failed) {
        std::printf("the series failed\n");
    }
    return double(benchtiming::statusKiB("VmHWM") - before) / 1024;
}

int seriesPeaks(int rounds)
{
    LocalServiceProcess service(LocalServiceProcess::Options { 1, 0, {} });
    if (!service.start()) {
        std::fprintf(stderr, "the local service did not start: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    QTemporaryDir folder;
    if (!benchservice::useInProcess(service, folder, false)) {
        return 1;
    }

    PerformanceContentServiceImpl performance(std::make_shared<PerformanceTransportService>(),
                                              NativeJSONMapper(JSONDecoder::secondsSince1970()));
    const QList<Logger::LogType> all = Logger::allLogTypes();
    QList<Logger::LogType> withoutResponses = all;
    withoutResponses.removeAll(Logger::LogType::apiResponse);

    // The token fetched and everything warmed up with a short series.
    std::size_t points = 0;
    seriesPeakMiB(performance, &points);
    service.control("POST", QStringLiteral("/_control/series"), { { "points", 1'000'000 } });

    double on = 0;
    double off = 0;
    for (int round = 0; round < rounds; ++round) {
        Logger::saveEnabledLogTypes(all);
        on = std::max(on, seriesPeakMiB(performance, &points));
        Logger::saveEnabledLogTypes(withoutResponses);
        off = std::max(off, seriesPeakMiB(performance, &points));
    }
    Logger::saveEnabledLogTypes(all);
    std::printf("series of %zu points through the transport, peak growth (worst of %d rounds): "
                "log on %.1f MiB, API responses off %.1f MiB, ratio %.2f (goal at most 1.3)\n",
                points, rounds, on, off, on / std::max(off, 0.1));
    NetworkTransport::setShared(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("PrivateBankMarketsBench"));
    QCoreApplication::setApplicationName(QStringLiteral("PrivateBankMarketsBench"));
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    entryCost(rounds);
    return seriesPeaks(rounds);
}
