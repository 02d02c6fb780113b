#pragma once

#include <QString>

#include <string>
#include <vector>

#include <zmq.hpp>

// A small CURVE publisher on loopback for the price-feed tests: an XPUB socket with a fresh
// server key pair, so a test can wait until a subscriber's subscription has arrived before it
// publishes. Used from the test's thread only.
class CurvePublisher
{
public:
    CurvePublisher();

    QString endpoint() const { return endpoint_; }
    QString publicKey() const { return QString::fromLatin1(publicKey_.c_str()); }

    // Waits (running the event loop) until a subscription to the topic has arrived, and takes
    // it, so that a second wait needs a second subscription.
    bool waitForSubscription(const std::string& topic, int timeoutMs = 5000);
    // Sends one message made of the given frames.
    void publish(const std::vector<std::string>& frames);

private:
    void readSubscriptions();

    zmq::context_t context_;
    zmq::socket_t socket_;
    std::string publicKey_;
    QString endpoint_;
    std::vector<std::string> subscriptions_;
};
