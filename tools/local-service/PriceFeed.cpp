/*
 * Moves catalogue prices and sends them to subscribers as topic and JSON frames. Callers put
 * frames into outbox_; run() swaps that queue out, adds the moves that are due on its two clocks,
 * and sends the lot. mutex_ guards outbox_, watched_, stopRequested_ and the use of rng_ with the
 * catalogue's step(), which both run() and publishProduct() call. The socket is made before the
 * thread starts and closed after it has ended.
 */
#include "PriceFeed.h"

#include "WireFormat.h"

#include <QJsonDocument>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

// Each message of the feed is at most 1000 bytes of JSON text.
constexpr std::size_t kMaxMessageBytes = 1000;

std::string compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// How often the watched products move: a little under a second, so that each moves at least
// once a second.
constexpr std::chrono::milliseconds kWatchedPeriod { 900 };

// Shares and funds, and the two indices whose candles head the share lists.
bool hasCandles(const DemoCatalog::Product& product)
{
    using Kind = DemoCatalog::Kind;
    if (product.kind == Kind::Index) {
        return product.group == "SMI" || product.group == "MidCap";
    }
    return product.kind == Kind::Share || product.kind == Kind::Etf || product.kind == Kind::MutualFund;
}

} // namespace

PriceFeed::PriceFeed(DemoCatalog& catalog, unsigned seed, double updatesPerSecond)
    : catalog_(catalog)
    , rng_(seed + 1)
    , rate_(updatesPerSecond)
{
    if (!zmq_has("curve")) {
        throw std::runtime_error("libzmq has no CURVE support");
    }
    char publicKey[41] = {};
    char secretKey[41] = {};
    if (zmq_curve_keypair(publicKey, secretKey) != 0) {
        throw std::runtime_error("cannot make a CURVE key pair");
    }
    publicKey_ = publicKey;
    secretKey_ = secretKey;
}

PriceFeed::~PriceFeed()
{
    stop();
}

std::string PriceFeed::topic(const char* prefix, int id)
{
    char padded[16];
    // Subscriptions match by prefix, so the fixed width matters: id 1 becomes "p000001", which is
    // no prefix of "p000010" for id 10.
    std::snprintf(padded, sizeof padded, "%06d", id);
    return std::string(prefix) + padded;
}

std::string PriceFeed::endpoint() const
{
    return "tcp://127.0.0.1:" + std::to_string(port_);
}

bool PriceFeed::start(int port)
{
    if (running_) {
        return true;
    }
    try {
        // The socket stays local until it is bound, so a failed bind leaves the members as they
        // were and start() can be tried again.
        auto socket = std::make_unique<zmq::socket_t>(context_, zmq::socket_type::pub);
        socket->set(zmq::sockopt::linger, 0);
        // The CURVE options only affect later binds, so they come before bind().
        socket->set(zmq::sockopt::curve_server, 1);
        socket->set(zmq::sockopt::curve_secretkey, secretKey_);
        const int wanted = port >= 0 ? port : port_;
        socket->bind(wanted == 0 ? std::string("tcp://127.0.0.1:*") : "tcp://127.0.0.1:" + std::to_string(wanted));
        // With a wildcard port the system chooses; the number after the last colon of the real
        // endpoint is kept for endpoint() and the next start.
        const std::string bound = socket->get(zmq::sockopt::last_endpoint);
        port_ = std::stoi(bound.substr(bound.rfind(':') + 1));
        socket_ = std::move(socket);
    } catch (const zmq::error_t& error) {
        std::fprintf(stderr, "local-service: cannot bind the price feed: %s\n", error.what());
        return false;
    }
    {
        // publish() tests running_ without the lock, so a message may slip in during a stop;
        // clearing the queue keeps it out of the new run.
        std::lock_guard lock(mutex_);
        stopRequested_ = false;
        outbox_.clear();
    }
    running_ = true;
    thread_ = std::thread(&PriceFeed::run, this);
    return true;
}

void PriceFeed::stop()
{
    if (!thread_.joinable()) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that run() cannot miss it between testing its condition and going
        // to sleep.
        stopRequested_ = true;
    }
    wake_.notify_all();
    thread_.join();
    // Only after the join, since run() uses the socket until it returns.
    socket_.reset();
    running_ = false;
}

void PriceFeed::setRate(double updatesPerSecond)
{
    rate_ = updatesPerSecond;
    wake_.notify_all();
}

void PriceFeed::publish(std::vector<std::string> frames)
{
    if (!running_ || frames.empty()) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        outbox_.push_back(std::move(frames));
    }
    wake_.notify_all();
}

bool PriceFeed::publishProduct(int id)
{
    std::optional<DemoCatalog::Product> product;
    {
        // The lock ends before publish(), which takes the same non-recursive mutex. While the feed
        // is stopped the price still moves and the result is true, but the messages are dropped.
        std::lock_guard lock(mutex_);
        product = catalog_.step(rng_, id);
    }
    if (!product) {
        return false;
    }
    for (auto& message : messagesFor(*product)) {
        publish(std::move(message));
    }
    return true;
}

void PriceFeed::setWatchedProducts(std::vector<int> ids)
{
    std::lock_guard lock(mutex_);
    watched_ = std::move(ids);
}

std::vector<std::vector<std::string>> PriceFeed::messagesFor(const DemoCatalog::Product& product) const
{
    std::vector<std::vector<std::string>> messages;
    std::string update = compact(WireFormat::priceUpdate(product));
    if (update.size() > kMaxMessageBytes) {
        // Leave out the optional year figures rather than send a message the clients cut.
        QJsonObject smaller = WireFormat::priceUpdate(product);
        for (const char* key : { "PriceBidMaxYear", "PriceBidMaxYearDate", "PriceBidMinYear", "PriceBidMinYearDate",
                                 "YTDPerformance", "Title" }) {
            smaller.remove(QLatin1String(key));
        }
        update = compact(smaller);
    }
    messages.push_back({ topic("p", product.id), update });
    if (hasCandles(product)) {
        messages.push_back({ topic("kwt", product.id), compact(WireFormat::candlestickUpdate(product)) });
    }
    return messages;
}

void PriceFeed::run()
{
    using Clock = std::chrono::steady_clock;
    auto nextTick = Clock::now();
    auto nextWatched = Clock::now();
    std::unique_lock lock(mutex_);
    while (!stopRequested_) {
        const double rate = rate_;
        if (rate > 0) {
            wake_.wait_until(lock, std::min(nextTick, nextWatched), [&] { return stopRequested_ || !outbox_.empty(); });
        } else {
            wake_.wait(lock, [&] { return stopRequested_ || !outbox_.empty() || rate_ > 0; });
            // The clocks stood still at rate 0; starting them from now makes the first moves due
            // at once, without catching up.
            nextTick = Clock::now();
            nextWatched = Clock::now();
        }
        if (stopRequested_) {
            break;
        }
        std::deque<std::vector<std::string>> pending;
        // Taking the whole queue at once lets the sending go on without the lock, so publish()
        // need not wait for the socket.
        pending.swap(outbox_);
        const auto now = Clock::now();
        if (rate_ > 0 && now >= nextTick) {
            // At least one move a day, however small the rate.
            nextTick += std::chrono::microseconds(static_cast<long long>(std::min(1e6 / rate_, 86400e6)));
            // A late tick is not made up for by a burst: the next one is never set before now.
            nextTick = std::max(nextTick, now);
            for (auto& message : messagesFor(catalog_.step(rng_))) {
                pending.push_back(std::move(message));
            }
        }
        if (rate_ > 0 && now >= nextWatched) {
            nextWatched = std::max(nextWatched + kWatchedPeriod, now);
            for (int id : watched_) {
                if (const auto product = catalog_.step(rng_, id)) {
                    for (auto& message : messagesFor(*product)) {
                        pending.push_back(std::move(message));
                    }
                }
            }
        }
        lock.unlock();
        for (const auto& frames : pending) {
            for (std::size_t i = 0; i < frames.size(); ++i) {
                // Every frame but the last carries sndmore, so subscribers get topic and JSON as
                // one message.
                const bool more = i + 1 < frames.size();
                socket_->send(zmq::buffer(frames[i]), more ? zmq::send_flags::sndmore : zmq::send_flags::none);
            }
        }
        lock.lock();
    }
}
