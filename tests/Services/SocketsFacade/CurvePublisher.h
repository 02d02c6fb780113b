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
    // The CURVE handshakes of peers that have succeeded, and failed, here so far. After a
    // success the peer is connected (subscribed to nothing until its subscriptions arrive); after
    // a failure that connection is gone: nothing published reaches the peer through it, and no
    // subscription of its arrives.
    int succeededHandshakes();
    int failedHandshakes();

private:
    void readSubscriptions();
    void readEvents();

    zmq::context_t context_;
    zmq::socket_t socket_;
    // The publisher's handshake events, read from its monitor. Declared after the socket it
    // watches, so it closes first.
    zmq::socket_t monitor_;
    int succeededHandshakes_ = 0;
    int failedHandshakes_ = 0;
    std::string publicKey_;
    QString endpoint_;
    std::vector<std::string> subscriptions_;
};
