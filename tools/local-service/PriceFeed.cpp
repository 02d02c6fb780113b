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

bool hasCandles(DemoCatalog::Kind kind)
{
    return kind == DemoCatalog::Kind::Share || kind == DemoCatalog::Kind::Etf
        || kind == DemoCatalog::Kind::MutualFund;
}

} // namespace

PriceFeed::PriceFeed(DemoCatalog& catalog, unsigned seed, double updatesPerSecond)
    : m_catalog(catalog)
    , m_rng(seed + 1)
    , m_rate(updatesPerSecond)
{
    if (!zmq_has("curve")) {
        throw std::runtime_error("libzmq has no CURVE support");
    }
    char publicKey[41] = {};
    char secretKey[41] = {};
    if (zmq_curve_keypair(publicKey, secretKey) != 0) {
        throw std::runtime_error("cannot make a CURVE key pair");
    }
    m_publicKey = publicKey;
    m_secretKey = secretKey;
}

PriceFeed::~PriceFeed()
{
    stop();
}

std::string PriceFeed::topic(const char* prefix, int id)
{
    char padded[16];
    std::snprintf(padded, sizeof padded, "%06d", id);
    return std::string(prefix) + padded;
}

std::string PriceFeed::endpoint() const
{
    return "tcp://127.0.0.1:" + std::to_string(m_port);
}

bool PriceFeed::start(int port)
{
    if (m_running) {
        return true;
    }
    try {
        auto socket = std::make_unique<zmq::socket_t>(m_context, zmq::socket_type::pub);
        socket->set(zmq::sockopt::linger, 0);
        socket->set(zmq::sockopt::curve_server, 1);
        socket->set(zmq::sockopt::curve_secretkey, m_secretKey);
        const int wanted = port >= 0 ? port : m_port;
        socket->bind(wanted == 0 ? std::string("tcp://127.0.0.1:*") : "tcp://127.0.0.1:" + std::to_string(wanted));
        const std::string bound = socket->get(zmq::sockopt::last_endpoint);
        m_port = std::stoi(bound.substr(bound.rfind(':') + 1));
        m_socket = std::move(socket);
    } catch (const zmq::error_t& error) {
        std::fprintf(stderr, "local-service: cannot bind the price feed: %s\n", error.what());
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        m_stopRequested = false;
        m_outbox.clear();
    }
    m_running = true;
    m_thread = std::thread(&PriceFeed::run, this);
    return true;
}

void PriceFeed::stop()
{
    if (!m_thread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_stopRequested = true;
    }
    m_wake.notify_all();
    m_thread.join();
    m_socket.reset();
    m_running = false;
}

void PriceFeed::setRate(double updatesPerSecond)
{
    m_rate = updatesPerSecond;
    m_wake.notify_all();
}

void PriceFeed::publish(std::vector<std::string> frames)
{
    if (!m_running || frames.empty()) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_outbox.push_back(std::move(frames));
    }
    m_wake.notify_all();
}

bool PriceFeed::publishProduct(int id)
{
    std::optional<DemoCatalog::Product> product;
    {
        std::lock_guard lock(m_mutex);
        product = m_catalog.step(m_rng, id);
    }
    if (!product) {
        return false;
    }
    for (auto& message : messagesFor(*product)) {
        publish(std::move(message));
    }
    return true;
}

std::vector<std::vector<std::string>> PriceFeed::messagesFor(const DemoCatalog::Product& product) const
{
    std::vector<std::vector<std::string>> messages;
    std::string update = compact(WireFormat::priceUpdate(product));
    if (update.size() > kMaxMessageBytes) {
        // Leave out the optional year figures rather than send a message the clients cut.
        QJsonObject smaller = WireFormat::priceUpdate(product);
        for (const char* key : {"PriceBidMaxYear", "PriceBidMaxYearDate", "PriceBidMinYear", "PriceBidMinYearDate",
                                "YTDPerformance", "Title"}) {
            smaller.remove(QLatin1String(key));
        }
        update = compact(smaller);
    }
    messages.push_back({topic("p", product.id), update});
    if (hasCandles(product.kind)) {
        messages.push_back({topic("kwt", product.id), compact(WireFormat::candlestickUpdate(product))});
    }
    return messages;
}

void PriceFeed::run()
{
    using Clock = std::chrono::steady_clock;
    auto nextTick = Clock::now();
    std::unique_lock lock(m_mutex);
    while (!m_stopRequested) {
        const double rate = m_rate;
        if (rate > 0) {
            m_wake.wait_until(lock, nextTick, [&] { return m_stopRequested || !m_outbox.empty(); });
        } else {
            m_wake.wait(lock, [&] { return m_stopRequested || !m_outbox.empty() || m_rate > 0; });
            nextTick = Clock::now();
        }
        if (m_stopRequested) {
            break;
        }
        std::deque<std::vector<std::string>> pending;
        pending.swap(m_outbox);
        if (m_rate > 0 && Clock::now() >= nextTick) {
            // At least one move a day, however small the rate.
            nextTick += std::chrono::microseconds(static_cast<long long>(std::min(1e6 / m_rate, 86400e6)));
            if (nextTick < Clock::now()) {
                nextTick = Clock::now();
            }
            for (auto& message : messagesFor(m_catalog.step(m_rng))) {
                pending.push_back(std::move(message));
            }
        }
        lock.unlock();
        for (const auto& frames : pending) {
            for (std::size_t i = 0; i < frames.size(); ++i) {
                const bool more = i + 1 < frames.size();
                m_socket->send(zmq::buffer(frames[i]), more ? zmq::send_flags::sndmore : zmq::send_flags::none);
            }
        }
        lock.lock();
    }
}
