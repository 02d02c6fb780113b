// What a log call costs the calling thread, next to copying the message's bytes once (the
// anchor: the feed already does that per message):
// - BM_CopyAnchor: a 700-byte feed message copied into a new QByteArray;
// - BM_LogDeferred: Logger::logDeferred of that message with every category on (the builder
//   shares the bytes); the log's thread formats and writes concurrently, and a caller that
//   outruns it waits, so the figure includes keeping up;
// - BM_LogDeferredWritten: the same, each iteration also waiting until the batch is in the file
//   (the log's throughput);
// - BM_LogUtf8 / BM_LogUtf8Written: the same two for Logger::logUtf8, the feed's call (the bytes
//   are copied into the log's text buffer; a message with nothing to mask is written as it came);
// - BM_RedactFeedMessage: redaction of one feed message (runs on the log's thread);
// - BM_MayRedactFeedMessage: the check by which logUtf8's messages are spared redaction, with
//   blocks of at most 16, 32 or 64 places (as far as the processor has the instructions);
// - BM_ReplyOnCaller / BM_ReplyDeferred: a 600 KB reply's "Response JSON" entry, written out as
//   text and redacted on the calling thread (as the transport did) against handing it over.

#include "Library/Logger/Logger.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

const QByteArray& feedMessage()
{
    static const QByteArray message
        = R"({"Id":42,"Valor":"100042","PriceAsk":123.4567,"PriceBid":123.3567,"PriceAskVolume":2500,)"
          R"("PriceBidVolume":1800,"PriceSettled":122.1234,"PriceChangePct":1.2345,"PriceChangeAbs":0.5678,)"
          R"("PriceDateTime":1700000000.125,"PriceCurrency":"CHF","DistanceToStrikePct":-3.25,)"
          R"("ImpliedVolatility":22.5,"LastTraded":123.4000,"Gearing":4.5,"Leverage":3.75,"Open":122.8000,)"
          R"("Title":"Demo Product 42 AG","TradedVolume":123456,"Delta":0.55,"MinLastTraded":120.9800,)"
          R"("MaxLastTraded":125.9000,"DistanceToStopLossLevel":7.5,"PriceBidMaxYear":160.4200,)"
          R"("PriceBidMaxYearDate":1690000000,"PriceBidMinYear":86.3800,"PriceBidMinYearDate":1680000000,)"
          R"("YTDPerformance":12.5})";
    return message;
}

QJsonValue largeReply()
{
    QJsonArray items;
    while (QJsonDocument(items).toJson(QJsonDocument::Compact).size() < 600 * 1024) {
        items.append(QJsonDocument::fromJson(feedMessage()).object());
    }
    return items;
}

// A logger on a temporary file with every category on, for one benchmark.
class LogSetup
{
public:
    LogSetup()
        : defaults_(dir_.filePath(QStringLiteral("defaults.json")))
    {
        Logger::Configuration configuration;
        configuration.filePath = dir_.filePath(QStringLiteral("log.txt"));
        configuration.defaults = &defaults_;
        Logger::configure(configuration);
        Logger::saveEnabledLogTypes(Logger::allLogTypes());
    }
    ~LogSetup()
    {
        Logger::flush();
        Logger::Configuration nowhere;
        nowhere.filePath = QString();
        Logger::configure(nowhere);
    }

private:
    QTemporaryDir dir_;
    UserDefaults defaults_;
};

void BM_CopyAnchor(benchmark::State& state)
{
    const QByteArray& message = feedMessage();
    for (auto _ : state) {
        QByteArray copy(message.constData(), message.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LogDeferred(benchmark::State& state)
{
    LogSetup setup;
    const QByteArray& message = feedMessage();
    for (auto _ : state) {
        QByteArray bytes(message.constData(), message.size());
        Logger::logDeferred([bytes] { return QStringLiteral("Socket string received: ") + QString::fromUtf8(bytes); },
                            Logger::LogType::socketsResponse, Logger::Level::debug);
    }
    state.SetItemsProcessed(state.iterations());
}

// Batches of 1000 calls, each batch waited for until it is in the file: the log's throughput.
template<typename Call>
void writtenInBatches(benchmark::State& state, const Call& call)
{
    LogSetup setup;
    constexpr int kBatch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            call(feedMessage());
        }
        Logger::flush();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_LogDeferredWritten(benchmark::State& state)
{
    writtenInBatches(state, [](const QByteArray& message) {
        Logger::logDeferred(
            [bytes = message] { return QStringLiteral("Socket string received: ") + QString::fromUtf8(bytes); },
            Logger::LogType::socketsResponse, Logger::Level::debug);
    });
}

void BM_LogUtf8(benchmark::State& state)
{
    LogSetup setup;
    const QByteArray& message = feedMessage();
    for (auto _ : state) {
        Logger::logUtf8("Socket string received: ", message, Logger::LogType::socketsResponse, Logger::Level::debug);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LogUtf8Written(benchmark::State& state)
{
    writtenInBatches(state, [](const QByteArray& message) {
        Logger::logUtf8("Socket string received: ", message, Logger::LogType::socketsResponse, Logger::Level::debug);
    });
}

void BM_MayRedactFeedMessage(benchmark::State& state)
{
    const QByteArray text = "Socket string received: " + feedMessage();
    const auto widestBlock = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Logger::mayRedact(text, widestBlock));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RedactFeedMessage(benchmark::State& state)
{
    const QString text = QStringLiteral("Socket string received: ") + QString::fromUtf8(feedMessage());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Logger::redacted(text));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ReplyOnCaller(benchmark::State& state)
{
    const QJsonValue reply = largeReply();
    for (auto _ : state) {
        const QString text = QStringLiteral("https://api.example.ch/api/Shares - Response JSON: ")
            + QString::fromUtf8(QJsonDocument(reply.toArray()).toJson(QJsonDocument::Compact));
        benchmark::DoNotOptimize(Logger::redacted(text));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ReplyDeferred(benchmark::State& state)
{
    LogSetup setup;
    const QJsonValue reply = largeReply();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Logger::logDeferred(
            [reply] {
                return QStringLiteral("https://api.example.ch/api/Shares - Response JSON: ")
                    + QString::fromUtf8(QJsonDocument(reply.toArray()).toJson(QJsonDocument::Compact));
            },
            Logger::LogType::apiResponse, Logger::Level::info);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        Logger::flush(); // one reply at a time, as replies come; not part of the caller's cost
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_CopyAnchor);
BENCHMARK(BM_LogDeferred);
BENCHMARK(BM_LogDeferredWritten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogUtf8);
BENCHMARK(BM_LogUtf8Written)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedactFeedMessage);
BENCHMARK(BM_MayRedactFeedMessage)->ArgName("widest_block")->Arg(16)->Arg(32)->Arg(64);
BENCHMARK(BM_ReplyOnCaller)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplyDeferred)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
