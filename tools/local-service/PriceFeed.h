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
// other threads hand it raw messages through a queue. The watched products move on their own
// clock besides the random ones; a rate of 0 stops both, so that tests see only what they publish. The key pair is made
// once and kept across restarts, so clients keep the key they got with their token.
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
    bool isRunning() const { return running_; }

    int port() const { return port_; }
    std::string endpoint() const;
    const std::string& publicKey() const { return publicKey_; }

    void setRate(double updatesPerSecond);
    // Queues one raw multi-frame message; dropped while the feed is stopped.
    void publish(std::vector<std::string> frames);
    // Moves the price of one product now and publishes it (false for an unknown id).
    bool publishProduct(int id);
    // Products that, besides the random moves, move and are published at least once a second
    // while the rate is above 0 (the demo watchlists' products, so their pages visibly move).
    void setWatchedProducts(std::vector<int> ids);

    static std::string topic(const char* prefix, int id);

private:
    void run();
    std::vector<std::vector<std::string>> messagesFor(const DemoCatalog::Product& product) const;

    DemoCatalog& catalog_; // owned by main, outlives the feed
    zmq::context_t context_;
    std::string publicKey_;
    std::string secretKey_;
    std::mt19937 rng_;
    std::atomic<double> rate_;
    std::atomic<bool> running_ { false };
    int port_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::vector<std::string>> outbox_;
    std::vector<int> watched_;
    bool stopRequested_ = false;
    std::thread thread_;
    std::unique_ptr<zmq::socket_t> socket_;
};
