// The transport's log entry of a reply body ("Response JSON"), written from the body's text:
// - the log thread's time for the entry of a 10 KB reply, against the entry as it was made from
//   the body parsed into Qt's JSON value and written out compactly (thread CPU time per entry,
//   redaction and cut included, median of batches);
// - the entry of a 31.5 MB share-list reply of 1,000 objects nested around one 30 MiB text,
//   against copying the body's bytes (thread CPU time, median of rounds);
// - peak memory: a performance series of 1,000,000 points (about 30 MB) read as the performance
//   page reads it, and a share-list reply of one object with 5,000,000 members (30 MB), each taken
//   from the local service through the transport, with the log as shipped (every category on)
//   against the same with the API-response category off, in the same run (the growth of the
//   process's peak over its size before the request). The two sides alternate, one request each;
//   the ratio is the median of the rounds' ratios. A side's peak moves by up to a body's size from
//   one request to the next, with the log or without it, as the TLS socket and the reply hold
//   more or less of the body ahead of its reader: the median of paired rounds compares like with
//   like, and each side's worst round is shown beside it.
// Goals: the 10 KB entry costs no more than it did (from the text, the figure of the same line
// before); the nested body's entry at most twice the copy; each peak with the log on at most 1.3
// times as high as with it off, and under 400 MB (the worst round of either side).
//
//     scripts/with-test-session bench_ReplyLogBounds [rounds]   (default 3; the peaks take 3 more)

#include "BenchTiming.h"

#include "InProcessService.h"
#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Models/Decoding/JsonView.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"
#include "Library/BusinessLogic/Network/Performance/PerformanceTransportService.h"
#include "Library/BusinessLogic/Network/Underlying/UnderlyingTransportService.h"
#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"
#include "Library/BusinessLogic/Services/Performance/PerformanceContentServiceImpl.h"
#include "Library/Logger/LogWorker.h"
#include "Library/Logger/Logger.h"
#include "Library/Logger/PersonalValueMask.h"
#include "support/LocalServiceProcess.h"
#include "support/ResponseLogEntry.h"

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
#include <functional>
#include <string>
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

using replylog::asReceived;

QByteArray entryFromText(const QUrl& url, const QByteArray& body)
{
    return replylog::entryOf(url, body);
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
    const QByteArray body = asReceived(listReply());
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

// The entry of 1,000 objects nested around a 30 MiB text, against a copy of the body's bytes.
void nestedEntryCost(int rounds)
{
    const QUrl url(QStringLiteral("https://127.0.0.1:8443/api/Underlyings/SMI"));
    const QByteArray body = asReceived('[' + QByteArray("{\"a\":").repeated(1000) + '"'
                                       + QByteArray(30 * 1024 * 1024, 'x') + '"' + QByteArray("}").repeated(1000)
                                       + ']');
    std::vector<double> entries;
    std::vector<double> copies;
    std::vector<double> ratios;
    std::vector<double> checks;
    std::vector<double> texts;
    for (int round = 0; round < 3 * rounds; ++round) {
        double start = benchtiming::threadSeconds();
        {
            QByteArray copy(body.constData(), body.size());
            benchmark::DoNotOptimize(copy.data());
        }
        const double copied = benchtiming::threadSeconds() - start;
        start = benchtiming::threadSeconds();
        benchmark::DoNotOptimize(entryFromText(url, body));
        const double entry = benchtiming::threadSeconds() - start;
        copies.push_back(copied * 1e3);
        entries.push_back(entry * 1e3);
        ratios.push_back(entry / copied);
        // Its parts: the check of the body's form, and the start of the entry's message.
        start = benchtiming::threadSeconds();
        benchmark::DoNotOptimize(NativeJSONMapper::bodyForm(body));
        checks.push_back((benchtiming::threadSeconds() - start) * 1e3);
        start = benchtiming::threadSeconds();
        benchmark::DoNotOptimize(NetworkTransport::responseLogEntry(url, 200, body));
        texts.push_back((benchtiming::threadSeconds() - start) * 1e3 - checks.back());
    }
    std::printf("entry of a %lld-byte body of 1,000 nested objects around a text (ms): copying its bytes %.1f, "
                "the entry %.1f (the check %.1f, the message's start %.1f, the rest redaction and cut), "
                "ratio median %.2f (goal at most 2)\n",
                static_cast<long long>(body.size()), benchtiming::median(copies), benchtiming::median(entries),
                benchtiming::median(checks), benchtiming::median(texts), benchtiming::median(ratios));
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

// One share-list reply taken through the transport and read as the list reads it, the log
// written; the growth of the peak in MiB.
double listPeakMiB(const NativeJSONMapper& mapper)
{
    malloc_trim(0);
    benchtiming::resetPeakMemory();
    const long before = benchtiming::statusKiB("VmRSS");
    QEventLoop loop;
    ReplyMapping::map<std::vector<UnderlyingDomainModel>>(UnderlyingTransportService().loadSMIUnderlyings(), mapper)
        .subscribe([&](const std::vector<UnderlyingDomainModel>&) { loop.quit(); },
                   [&](const ErrorBuilder&) { loop.quit(); });
    QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
    loop.exec();
    Logger::flush();
    return double(benchtiming::statusKiB("VmHWM") - before) / 1024;
}

// The peaks of one reply with the log on and with the API-response category off, alternately:
// one line of both sides' medians and worsts and the median of the rounds' ratios.
void peakLine(const char* what, int rounds, const std::function<double()>& peakMiB)
{
    const QList<Logger::LogType> all = Logger::allLogTypes();
    QList<Logger::LogType> withoutResponses = all;
    withoutResponses.removeAll(Logger::LogType::apiResponse);
    std::vector<double> on;
    std::vector<double> off;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        Logger::saveEnabledLogTypes(all);
        on.push_back(peakMiB());
        Logger::saveEnabledLogTypes(withoutResponses);
        off.push_back(peakMiB());
        ratios.push_back(on.back() / std::max(off.back(), 0.1));
    }
    Logger::saveEnabledLogTypes(all);
    std::printf("%s, peak growth in MiB (%d rounds): log on median %.1f worst %.1f, API responses off median %.1f "
                "worst %.1f, ratio median %.2f (goal at most 1.3, under 400 MB)\n",
                what, rounds, benchtiming::median(on), *std::max_element(on.begin(), on.end()),
                benchtiming::median(off), *std::max_element(off.begin(), off.end()), benchtiming::median(ratios));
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
    // The token fetched and everything warmed up with a short series.
    std::size_t points = 0;
    seriesPeakMiB(performance, &points);
    service.control("POST", QStringLiteral("/_control/series"), { { "points", 1'000'000 } });
    peakLine("series of 1,000,000 points through the transport", rounds,
             [&] { return seriesPeakMiB(performance, &points); });
    std::printf("  (the page keeps %zu of its points)\n", points);

    // One object of 5,000,000 members on the share list: [{"a":0,"a":0,...,"a":1}].
    const qint64 wideBytes = 2 + 6 * 5'000'000LL + 7;
    service.control("POST", QStringLiteral("/_control/fault"),
                    { { "path", "/api/Underlyings/SMI" },
                      { "status", 200 },
                      { "body", "[{" },
                      { "piece", R"("a":0,)" },
                      { "repeat", 5'000'000 },
                      { "tail", R"("a":1}])" },
                      { "count", -1 } });
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    const std::string what = "share list of one object of 5,000,000 members (" + std::to_string(wideBytes) + " bytes)";
    peakLine(what.c_str(), rounds, [&] { return listPeakMiB(mapper); });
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
    nestedEntryCost(rounds);
    return seriesPeaks(rounds + 3);
}
