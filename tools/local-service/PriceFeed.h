#pragma once

#include "DemoCatalog.h"

#include <zmq.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

// The price feed: a ZeroMQ PUB socket on loopback with a CURVE server key. A publisher thread
// moves random prices of the catalogue and publishes each move as a two-frame message, the topic
// ("p" or "kwt" plus the six-digit id) and the update's JSON. Only that thread touches the socket;
// other threads hand it raw messages through a queue. The key pair is made once and kept across
// restarts, so clients keep the key they got with their token.
class PriceFeed
{
public:
    PriceFeed(DemoCatalog& catalog, unsigned seed, double updatesPerSecond);
    ~PriceFeed();
    PriceFeed(const PriceFeed&) = delete;
    PriceFeed& operator=(const PriceFeed&) = delete;

    // Binds tcp://127.0.0.1:port (0 picks a free port, later starts reuse the port chosen).
    // Returns false with a message on stderr when the socket cannot be bound.
    bool start(int port = -1);
    void stop();
    bool isRunning() const { return m_running; }

    int port() const { return m_port; }
    std::string endpoint() const;
    const std::string& publicKey() const { return m_publicKey; }

    void setRate(double updatesPerSecond);
    // Queues one raw multi-frame message; dropped while the feed is stopped.
    void publish(std::vector<std::string> frames);
    // Moves the price of one product now and publishes it (false for an unknown id).
    bool publishProduct(int id);

    static std::string topic(const char* prefix, int id);

private:
    void run();
    std::vector<std::vector<std::string>> messagesFor(const DemoCatalog::Product& product) const;

    DemoCatalog& m_catalog; // owned by main, outlives the feed
    zmq::context_t m_context;
    std::string m_publicKey;
    std::string m_secretKey;
    std::mt19937 m_rng;
    std::atomic<double> m_rate;
    std::atomic<bool> m_running{false};
    int m_port = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::vector<std::string>> m_outbox;
    bool m_stopRequested = false;
    std::thread m_thread;
    std::unique_ptr<zmq::socket_t> m_socket;
};
