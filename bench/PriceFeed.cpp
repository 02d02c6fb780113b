// Price feed throughput over loopback with CURVE, in one run:
// - BM_FeedRatios: the application's path (socket queue receive, UTF-8 check, decoding, batching,
//   delivery to the main thread) against a bare ZeroMQ subscriber on the same stream (topic + JSON
//   frames of about 700 bytes) and CURVE keys, as the ratio of their message rates, with the log
//   as the application has it (every category on), with the socket traffic category off, and with
//   logging off. A summary line per setting gives the ratio's minimum and median over the runs;
//   Next to the rates, the receive side's CPU time per message (thread CPU time: the threads of
//   the receiving side, the socket library's I/O threads included, the publisher's left out) of
//   the pipeline over that of the bare subscriber: "cpu_ratio_*" (goal: at most 1.5). One
//   pipeline runs first unmeasured (a process's first pays for what is set up once), and the
//   three settings take turns in the places after the bare subscriber;
// - BM_Pipeline: the application's path alone, per log setting, with its receive-side CPU per
//   message (for profiling);
// - BM_ApplyBatch: the main-thread work of a live screen for one batch: each update finds its
//   record by id, is applied to it, and the rows to refresh are collected.

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesAdapter.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <zmq.hpp>

#include <QDir>
#include <QFile>

#include <ctime>
#include <unistd.h>

namespace {

constexpr int kProducts = 100;
// Long enough that the fixed delays at the end (the last poll tick, the last batch) weigh little.
constexpr int kMessages = 50000;
// The batch period of the pipeline (a fast screen's).
constexpr double kBatchInterval = 0.05;

// A number as the feed writes it: four decimals, whatever the process locale.
std::string number(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    return std::string(text, result.ptr);
}

// A price update as the feed sends it (about 700 bytes).
std::string priceMessage(int id, std::mt19937& rng)
{
    std::uniform_real_distribution<double> price(10.0, 500.0);
    const double last = price(rng);
    const std::string ident = std::to_string(id);
    return R"({"Id":)" + ident + R"(,"Valor":")" + std::to_string(100000 + id) + R"(","PriceAsk":)"
        + number(last + 0.05) + R"(,"PriceBid":)" + number(last - 0.05)
        + R"(,"PriceAskVolume":2500,"PriceBidVolume":1800,"PriceSettled":)" + number(last * 0.99)
        + R"(,"PriceChangePct":1.2345,"PriceChangeAbs":0.5678,"PriceDateTime":1700000000.125,)"
        + R"("PriceCurrency":"CHF","DistanceToStrikePct":-3.25,"ImpliedVolatility":22.5,"LastTraded":)" + number(last)
        + R"(,"Gearing":4.5,"Leverage":3.75,"Open":)" + number(last * 0.995) + R"(,"Title":"Demo Product )" + ident
        + R"( AG","TradedVolume":123456,"Delta":0.55,"MinLastTraded":)" + number(last * 0.98) + R"(,"MaxLastTraded":)"
        + number(last * 1.02) + R"(,"DistanceToStopLossLevel":7.5,"PriceBidMaxYear":)" + number(last * 1.3)
        + R"(,"PriceBidMaxYearDate":1690000000,"PriceBidMinYear":)" + number(last * 0.7)
        + R"(,"PriceBidMinYearDate":1680000000,"YTDPerformance":12.5})";
}

std::string topic(int id)
{
    const std::string digits = std::to_string(id);
    std::string text = "p";
    text.append(6 - std::min<std::size_t>(6, digits.size()), '0');
    text.append(digits);
    return text;
}

// CPU seconds of the calling thread.
double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// CPU seconds of the whole process.
double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// CPU seconds of this process's threads whose name starts with the prefix (the socket library
// names its I/O threads after its context's prefix).
double namedThreadsCpuSeconds(const QByteArray& prefix)
{
    double seconds = 0;
    const double tick = double(sysconf(_SC_CLK_TCK));
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith(prefix)) {
            continue;
        }
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        // The fields after the name in parentheses: state is the 3rd, utime the 14th, stime the 15th.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12) {
            seconds += (fields[11].toDouble() + fields[12].toDouble()) / tick;
        }
    }
    return seconds;
}

// The names of the log's thread and of the application's socket I/O thread (its context sets no
// prefix).
const QByteArray kLogThread = QByteArrayLiteral("VYX.logger");
const QByteArray kSocketIoThread = QByteArrayLiteral("ZMQbg/");

// Name prefixes of the I/O threads of the publisher's and the bare subscriber's contexts.
constexpr int kPublisherThreads = 917;
constexpr int kBareSubscriberThreads = 918;

zmq::context_t namedContext(int prefix)
{
    zmq::context_t context;
    context.set(zmq::ctxopt::thread_name_prefix, prefix);
    return context;
}

// CPU seconds the receiving side spent while the stream was sent.
struct ReceiveCpu {
    double seconds = 0;
    // Parts of it (the pipeline only): the log's thread, the socket library's I/O thread, the
    // main thread; the rest is the socket queue's.
    double logThread = 0;
    double socketIo = 0;
    double mainThread = 0;
};

struct Message {
    std::string topic;
    std::string json;
};

const std::vector<Message>& stream()
{
    static const std::vector<Message> messages = [] {
        std::mt19937 rng(7);
        std::vector<Message> result;
        result.reserve(kMessages);
        for (int i = 0; i < kMessages; ++i) {
            const int id = 1 + i % kProducts;
            result.push_back({ topic(id), priceMessage(id, rng) });
        }
        return result;
    }();
    return messages;
}

// A CURVE publisher on loopback that learns of subscriptions (XPUB) and never drops.
class Publisher
{
public:
    Publisher()
        : context_(namedContext(kPublisherThreads))
        , socket_(context_, zmq::socket_type::xpub)
    {
        char secret[41] = {};
        zmq_curve_keypair(publicKey_, secret);
        socket_.set(zmq::sockopt::curve_server, 1);
        socket_.set(zmq::sockopt::curve_secretkey, std::string(secret));
        socket_.set(zmq::sockopt::sndhwm, 0);
        socket_.set(zmq::sockopt::linger, 0);
        socket_.bind("tcp://127.0.0.1:*");
        endpoint_ = socket_.get(zmq::sockopt::last_endpoint);
    }

    const std::string& endpoint() const { return endpoint_; }
    QString publicKey() const { return QString::fromLatin1(publicKey_); }

    // Waits for the first subscription, running the event loop (the application's start is
    // partly on the main thread).
    void waitForSubscriber()
    {
        zmq::message_t message;
        for (;;) {
            QCoreApplication::processEvents();
            if (socket_.recv(message, zmq::recv_flags::dontwait)) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Sends the whole stream from a thread of its own.
    std::thread sendAll()
    {
        return std::thread([this] {
            const double start = threadCpuSeconds();
            for (const Message& m : stream()) {
                socket_.send(zmq::buffer(m.topic), zmq::send_flags::sndmore);
                socket_.send(zmq::buffer(m.json), zmq::send_flags::none);
            }
            senderCpuSeconds_ = threadCpuSeconds() - start;
        });
    }

    // The sending thread's CPU time (after its join) and that of the context's I/O threads.
    double cpuSeconds() const
    {
        return senderCpuSeconds_ + namedThreadsCpuSeconds(QByteArray::number(kPublisherThreads));
    }

private:
    zmq::context_t context_;
    zmq::socket_t socket_;
    char publicKey_[41] = {};
    std::string endpoint_;
    double senderCpuSeconds_ = 0;
};

// The bare subscriber: a SUB socket with the application's settings (CURVE, every topic) on a
// thread of its own, receiving into a 1000-byte buffer in a blocking loop until the whole stream
// (topic and JSON frames) is in. The time runs from the first send to the last frame.
double rawReceiveSeconds(ReceiveCpu* cpu = nullptr)
{
    Publisher publisher;
    zmq::context_t context = namedContext(kBareSubscriberThreads);
    zmq::socket_t sub(context, zmq::socket_type::sub);
    char pub[41] = {};
    char sec[41] = {};
    zmq_curve_keypair(pub, sec);
    sub.set(zmq::sockopt::curve_publickey, std::string(pub));
    sub.set(zmq::sockopt::curve_secretkey, std::string(sec));
    sub.set(zmq::sockopt::curve_serverkey, publisher.publicKey().toStdString());
    sub.connect(publisher.endpoint());
    sub.set(zmq::sockopt::subscribe, "");
    publisher.waitForSubscriber();

    QElapsedTimer clock;
    double receiverCpu = 0;
    const double ioCpuBefore = namedThreadsCpuSeconds(QByteArray::number(kBareSubscriberThreads));
    std::thread receiver([&sub, &receiverCpu] {
        const double start = threadCpuSeconds();
        char buffer[1000];
        int frames = 0;
        while (frames < 2 * kMessages) {
            if (sub.recv(zmq::mutable_buffer(buffer, sizeof buffer), zmq::recv_flags::none)) {
                ++frames;
            }
        }
        receiverCpu = threadCpuSeconds() - start;
    });
    clock.start();
    std::thread sender = publisher.sendAll();
    receiver.join();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    sender.join();
    if (cpu) {
        cpu->seconds = receiverCpu + namedThreadsCpuSeconds(QByteArray::number(kBareSubscriberThreads)) - ioCpuBefore;
    }
    return seconds;
}

enum class Logging { everything, socketTrafficOff, nothing };

// The application's path on the same stream: the socket manager receives on its queue, the
// subscriber decodes, the batcher delivers on the main thread, which waits in its event loop
// (no spinning) until the last update has been delivered. The log is configured as named.
// Returns the seconds from the first send to the last delivery; 0 when updates were lost.
double pipelineSeconds(Logging logging, ReceiveCpu* cpu = nullptr)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
    Logger::Configuration configuration;
    configuration.filePath = dir.filePath(QStringLiteral("log.txt"));
    configuration.defaults = &defaults;
    Logger::configure(configuration);
    QList<Logger::LogType> types = Logger::allLogTypes();
    if (logging == Logging::socketTrafficOff) {
        types.removeAll(Logger::LogType::socketsResponse);
    } else if (logging == Logging::nothing) {
        types.clear();
    }
    Logger::saveEnabledLogTypes(types);

    Publisher publisher;
    Keychain::shared().set(QString::fromLatin1(SocketsManager::kServerKeyItem), publisher.publicKey());
    auto facade = SocketsFacadeImpl::make(
        std::make_unique<SocketsManager>(nullptr, QString::fromStdString(publisher.endpoint())));
    QEventLoop loop;
    std::size_t received = 0;
    facade
        ->onProductUpdates([&](const std::vector<ProductUpdateModel>& batch) {
            received += batch.size();
            if (received >= std::size_t(kMessages)) {
                loop.quit();
            }
        })
        .setInterval(kBatchInterval)
        .subscribe(K::Socket::SubscriptionType::all(), K::Socket::UpdateModeType::hell);
    publisher.waitForSubscriber();

    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(120000);

    QElapsedTimer clock;
    const double processBefore = processCpuSeconds();
    const double publisherBefore = publisher.cpuSeconds();
    const double logBefore = namedThreadsCpuSeconds(kLogThread);
    const double ioBefore = namedThreadsCpuSeconds(kSocketIoThread);
    const double mainBefore = threadCpuSeconds();
    clock.start();
    std::thread sender = publisher.sendAll();
    loop.exec();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    sender.join();
    if (cpu) {
        // Everything the process spent but the publisher's threads: the receiving side.
        cpu->seconds = (processCpuSeconds() - processBefore) - (publisher.cpuSeconds() - publisherBefore);
        cpu->logThread = namedThreadsCpuSeconds(kLogThread) - logBefore;
        cpu->socketIo = namedThreadsCpuSeconds(kSocketIoThread) - ioBefore;
        cpu->mainThread = threadCpuSeconds() - mainBefore;
    }
    facade.reset();
    // The log's backlog is written before the next measurement starts.
    Logger::flush();
    Logger::configure({});
    return received >= std::size_t(kMessages) ? seconds : 0.0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct RatioSamples {
    std::vector<double> everything;
    std::vector<double> socketTrafficOff;
    std::vector<double> nothing;
    // Receive-side CPU per message, pipeline over bare subscriber.
    std::vector<double> cpuEverything;
    std::vector<double> cpuSocketTrafficOff;
    std::vector<double> cpuNothing;
    std::vector<double> bareCpuMicroseconds;
};

RatioSamples& ratioSamples()
{
    static RatioSamples samples;
    return samples;
}

// One iteration measures the bare subscriber and the pipeline under the three log settings back
// to back, so each ratio compares measurements taken moments apart on the same machine load.
// Ratio = pipeline rate / bare rate (1.0: the pipeline keeps up with the socket).
void BM_FeedRatios(benchmark::State& state)
{
    RatioSamples& samples = ratioSamples();
    std::vector<double> rawRates;
    // The process's first pipeline pays for what is set up once (the heap's growth, the socket
    // library's I/O thread): measured first, a setting came out some 0.2 worse than measured
    // later. That run is made before the measured ones, and its figures are not kept.
    if (pipelineSeconds(Logging::everything) == 0) {
        state.SkipWithError("updates were lost");
        return;
    }
    int iteration = 0;
    for (auto _ : state) {
        ReceiveCpu rawCpu;
        std::array<ReceiveCpu, 3> cpu;
        std::array<double, 3> seconds {};
        const double raw = rawReceiveSeconds(&rawCpu);
        // Each setting takes each place after the bare subscriber in turn, so that no setting
        // always runs first or last.
        for (int i = 0; i < 3; ++i) {
            const int setting = (iteration + i) % 3;
            seconds[std::size_t(setting)] = pipelineSeconds(static_cast<Logging>(setting), &cpu[std::size_t(setting)]);
        }
        ++iteration;
        const double everything = seconds[std::size_t(Logging::everything)];
        const double socketTrafficOff = seconds[std::size_t(Logging::socketTrafficOff)];
        const double nothing = seconds[std::size_t(Logging::nothing)];
        const ReceiveCpu& everythingCpu = cpu[std::size_t(Logging::everything)];
        const ReceiveCpu& socketTrafficOffCpu = cpu[std::size_t(Logging::socketTrafficOff)];
        const ReceiveCpu& nothingCpu = cpu[std::size_t(Logging::nothing)];
        if (everything == 0 || socketTrafficOff == 0 || nothing == 0) {
            state.SkipWithError("updates were lost");
            return;
        }
        state.SetIterationTime(raw);
        rawRates.push_back(kMessages / raw);
        samples.everything.push_back(raw / everything);
        samples.socketTrafficOff.push_back(raw / socketTrafficOff);
        samples.nothing.push_back(raw / nothing);
        if (rawCpu.seconds > 0) {
            samples.cpuEverything.push_back(everythingCpu.seconds / rawCpu.seconds);
            samples.cpuSocketTrafficOff.push_back(socketTrafficOffCpu.seconds / rawCpu.seconds);
            samples.cpuNothing.push_back(nothingCpu.seconds / rawCpu.seconds);
            samples.bareCpuMicroseconds.push_back(rawCpu.seconds / kMessages * 1e6);
        }
    }
    state.counters["raw_msgs_per_s"] = median(rawRates);
    state.counters["ratio_default"] = median(samples.everything);
    state.counters["ratio_socket_traffic_off"] = median(samples.socketTrafficOff);
    state.counters["ratio_logging_off"] = median(samples.nothing);
    if (!samples.cpuEverything.empty()) {
        state.counters["bare_cpu_us_per_msg"] = median(samples.bareCpuMicroseconds);
        state.counters["cpu_ratio_default"] = median(samples.cpuEverything);
        state.counters["cpu_ratio_socket_traffic_off"] = median(samples.cpuSocketTrafficOff);
        state.counters["cpu_ratio_logging_off"] = median(samples.cpuNothing);
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}

// The pipeline alone under one log setting (for profiling).
void BM_Pipeline(benchmark::State& state)
{
    const auto logging = static_cast<Logging>(state.range(0));
    std::array<std::vector<double>, 5> parts; // all, log, socket I/O, main, socket queue
    for (auto _ : state) {
        ReceiveCpu cpu;
        const double seconds = pipelineSeconds(logging, &cpu);
        if (seconds == 0) {
            state.SkipWithError("updates were lost");
            return;
        }
        state.SetIterationTime(seconds);
        const double queue = cpu.seconds - cpu.logThread - cpu.socketIo - cpu.mainThread;
        const std::array<double, 5> values { cpu.seconds, cpu.logThread, cpu.socketIo, cpu.mainThread, queue };
        for (std::size_t i = 0; i < values.size(); ++i) {
            parts[i].push_back(values[i] / kMessages * 1e6);
        }
    }
    state.counters["cpu_us_per_msg"] = median(parts[0]);
    state.counters["log_us"] = median(parts[1]);
    state.counters["socket_io_us"] = median(parts[2]);
    state.counters["main_us"] = median(parts[3]);
    state.counters["queue_us"] = median(parts[4]);
    state.SetItemsProcessed(state.iterations() * kMessages);
}

void printRatios()
{
    const RatioSamples& samples = ratioSamples();
    if (samples.everything.empty()) {
        return;
    }
    const auto line = [](const char* name, const std::vector<double>& values) {
        std::printf("  %-20s min %.3f  median %.3f  (%zu runs)\n", name,
                    *std::min_element(values.begin(), values.end()), median(values), values.size());
    };
    std::printf("Feed pipeline / bare subscriber (messages per second):\n");
    line("default settings", samples.everything);
    line("socket traffic off", samples.socketTrafficOff);
    line("logging off", samples.nothing);
    if (!samples.cpuEverything.empty()) {
        std::printf("Receive-side CPU per message, pipeline / bare subscriber (bare: %.2f us):\n",
                    median(samples.bareCpuMicroseconds));
        line("default settings", samples.cpuEverything);
        line("socket traffic off", samples.cpuSocketTrafficOff);
        line("logging off", samples.cpuNothing);
    }
}

void BM_ApplyBatch(benchmark::State& state)
{
    const int updatesPerBatch = int(state.range(0));
    std::vector<FundDomainModel> records(kProducts);
    QHash<qint64, int> rowOfId;
    for (int row = 0; row < kProducts; ++row) {
        records[row].id = QString::number(row + 1);
        records[row].title = QStringLiteral("Fund %1").arg(row + 1);
        records[row].priceCurrency = QStringLiteral("CHF");
        rowOfId.insert(row + 1, row);
    }
    std::vector<ProductUpdateModel> batch;
    batch.reserve(updatesPerBatch);
    for (int i = 0; i < updatesPerBatch; ++i) {
        const auto& message = stream()[std::size_t(i) % stream().size()];
        auto decoded = ProductUpdateModel::decode(
            QJsonDocument::fromJson(QByteArray::fromStdString(message.json)).object());
        batch.push_back(std::get<ProductUpdateModel>(decoded));
    }

    for (auto _ : state) {
        std::set<int> rowsToRefresh;
        for (const ProductUpdateModel& update : batch) {
            const auto row = rowOfId.constFind(update.id);
            if (row == rowOfId.constEnd()) {
                continue;
            }
            SocketsUpdatesAdapter::applyUpdate(update, records[*row]);
            rowsToRefresh.insert(*row);
        }
        benchmark::DoNotOptimize(rowsToRefresh);
    }
    state.SetItemsProcessed(state.iterations() * updatesPerBatch);
}

} // namespace

BENCHMARK(BM_FeedRatios)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Pipeline)
    ->ArgName("logging")
    ->Arg(int(Logging::everything))
    ->Arg(int(Logging::socketTrafficOff))
    ->Arg(int(Logging::nothing))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_ApplyBatch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printRatios();
    benchmark::Shutdown();
    return 0;
}
