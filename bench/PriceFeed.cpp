// Price feed throughput over loopback with CURVE, in one run:
// - BM_RawReceive: a bare ZeroMQ SUB socket receiving a stream of price messages (topic + JSON);
// - BM_Pipeline: the application's path on the same stream (socket queue receive, UTF-8 check,
//   decoding, batching, delivery on the main thread), with the log as the application has it
//   (every category on) and with the socket traffic category off;
// - BM_ApplyBatch: the main-thread work of a live screen for one batch: each update finds its
//   record by id, is applied to it, and the rows to refresh are collected.
// Items per second is the figure to compare between the first two.

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesAdapter.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <charconv>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <zmq.hpp>

namespace {

constexpr int kProducts = 100;
constexpr int kMessages = 20000;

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
    std::string digits = std::to_string(id);
    return "p" + std::string(6 - std::min<std::size_t>(6, digits.size()), '0') + digits;
}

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
        : socket_(context_, zmq::socket_type::xpub)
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
            for (const Message& m : stream()) {
                socket_.send(zmq::buffer(m.topic), zmq::send_flags::sndmore);
                socket_.send(zmq::buffer(m.json), zmq::send_flags::none);
            }
        });
    }

private:
    zmq::context_t context_;
    zmq::socket_t socket_;
    char publicKey_[41] = {};
    std::string endpoint_;
};

void BM_RawReceive(benchmark::State& state)
{
    for (auto _ : state) {
        Publisher publisher;
        zmq::context_t context;
        zmq::socket_t sub(context, zmq::socket_type::sub);
        char pub[41] = {};
        char sec[41] = {};
        zmq_curve_keypair(pub, sec);
        sub.set(zmq::sockopt::curve_publickey, std::string(pub));
        sub.set(zmq::sockopt::curve_secretkey, std::string(sec));
        sub.set(zmq::sockopt::curve_serverkey, publisher.publicKey().toStdString());
        sub.set(zmq::sockopt::rcvhwm, 0);
        sub.connect(publisher.endpoint());
        sub.set(zmq::sockopt::subscribe, "p");
        publisher.waitForSubscriber();

        QElapsedTimer clock;
        clock.start();
        std::thread sender = publisher.sendAll();
        char buffer[1000];
        int frames = 0;
        while (frames < 2 * kMessages) {
            if (sub.recv(zmq::mutable_buffer(buffer, sizeof buffer), zmq::recv_flags::none)) {
                ++frames;
            }
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        sender.join();
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}

void BM_Pipeline(benchmark::State& state)
{
    const bool logSocketTraffic = state.range(0) != 0;
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.ini"));
    Logger::Configuration configuration;
    configuration.filePath = dir.filePath("log.txt");
    configuration.defaults = &defaults;
    Logger::configure(configuration);
    QList<Logger::LogType> types = Logger::allLogTypes();
    if (!logSocketTraffic) {
        types.removeAll(Logger::LogType::socketsResponse);
    }
    Logger::saveEnabledLogTypes(types);

    for (auto _ : state) {
        Publisher publisher;
        Keychain::shared().set(QString::fromLatin1(SocketsManager::kServerKeyItem), publisher.publicKey());
        auto facade = SocketsFacadeImpl::make(
            std::make_unique<SocketsManager>(nullptr, QString::fromStdString(publisher.endpoint())));
        std::size_t received = 0;
        facade->onProductUpdates([&](const std::vector<ProductUpdateModel>& batch) { received += batch.size(); })
            .setInterval(0.05)
            .subscribe(K::Socket::SubscriptionType::all(), K::Socket::UpdateModeType::hell);
        publisher.waitForSubscriber();

        QElapsedTimer clock;
        clock.start();
        std::thread sender = publisher.sendAll();
        while (received < std::size_t(kMessages)) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (clock.elapsed() > 120000) {
                state.SkipWithError("updates were lost");
                break;
            }
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        sender.join();
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
    Logger::configure({});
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
            records[*row] = SocketsUpdatesAdapter::applyUpdate(update, std::move(records[*row]));
            rowsToRefresh.insert(*row);
        }
        benchmark::DoNotOptimize(rowsToRefresh);
    }
    state.SetItemsProcessed(state.iterations() * updatesPerBatch);
}

} // namespace

BENCHMARK(BM_RawReceive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Pipeline)
    ->ArgName("logSocketTraffic")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_ApplyBatch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
