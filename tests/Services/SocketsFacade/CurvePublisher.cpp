/*
 * Runs an encrypted XPUB socket on loopback and reports what its peers have done. The constructor
 * sets the socket's options and attaches the monitor before it binds, so no peer can connect
 * earlier. There is no thread: the waits and counters drain the sockets without blocking whenever
 * they are called. Subscriptions are stored until a wait takes them, while the handshake counts
 * only grow.
 */
#include "CurvePublisher.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int kHandshakeFailures = ZMQ_EVENT_HANDSHAKE_FAILED_NO_DETAIL | ZMQ_EVENT_HANDSHAKE_FAILED_PROTOCOL
    | ZMQ_EVENT_HANDSHAKE_FAILED_AUTH;

} // namespace

CurvePublisher::CurvePublisher()
    : socket_(context_, zmq::socket_type::xpub)
    , monitor_(context_, zmq::socket_type::pair)
{
    // A CURVE key in text form has 40 characters, plus the terminating zero.
    char publicKey[41] = {};
    char secretKey[41] = {};
    if (zmq_curve_keypair(publicKey, secretKey) != 0) {
        throw std::runtime_error("no CURVE in this libzmq");
    }
    publicKey_ = publicKey;
    // The server role and key must be set before bind(), because they apply only to endpoints
    // bound afterwards.
    socket_.set(zmq::sockopt::curve_server, 1);
    socket_.set(zmq::sockopt::curve_secretkey, std::string(secretKey));
    // Drops unsent messages on close; otherwise destroying the context could wait for them.
    socket_.set(zmq::sockopt::linger, 0);
    // Every subscription message reaches us, repeated ones too.
    socket_.set(zmq::sockopt::xpub_verbose, 1);
    // Each publisher has a context of its own, so one monitor address serves them all.
    if (zmq_socket_monitor(socket_.handle(), "inproc://publisher-events",
                           ZMQ_EVENT_HANDSHAKE_SUCCEEDED | kHandshakeFailures)
        != 0) {
        // The exception picks up the error number of the failed call when it is constructed.
        throw zmq::error_t();
    }
    monitor_.set(zmq::sockopt::linger, 0);
    monitor_.connect("inproc://publisher-events");
    // The system chooses a free port, and last_endpoint then gives the address with the real
    // number.
    socket_.bind("tcp://127.0.0.1:*");
    endpoint_ = QString::fromStdString(socket_.get(zmq::sockopt::last_endpoint));
}

void CurvePublisher::readSubscriptions()
{
    zmq::message_t message;
    while (socket_.recv(message, zmq::recv_flags::dontwait)) {
        const std::string frame = message.to_string();
        // A subscription is a byte 1 followed by the topic: "\x01abc" is stored as "abc".
        // Unsubscriptions start with 0 and are passed over.
        if (!frame.empty() && frame.front() == '\x01') {
            subscriptions_.push_back(frame.substr(1));
        }
    }
}

bool CurvePublisher::waitForSubscription(const std::string& topic, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            readSubscriptions();
            // The topic has to match exactly; a subscription to a mere prefix of it does not
            // count.
            const auto found = std::find(subscriptions_.begin(), subscriptions_.end(), topic);
            if (found == subscriptions_.end()) {
                return false;
            }
            subscriptions_.erase(found); // a later wait needs a new subscription
            return true;
        },
        timeoutMs);
}

void CurvePublisher::publish(const std::vector<std::string>& frames)
{
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Every frame but the last announces another, so the subscriber receives them as one
        // message: three frames go out as more, more, none.
        const auto flags = i + 1 < frames.size() ? zmq::send_flags::sndmore : zmq::send_flags::none;
        socket_.send(zmq::buffer(frames[i]), flags);
    }
}

void CurvePublisher::readEvents()
{
    // An event is two frames: its number and value, then the endpoint.
    zmq::message_t event;
    while (monitor_.recv(event, zmq::recv_flags::dontwait)) {
        std::uint16_t number = 0;
        if (event.size() >= sizeof number) {
            // Copied rather than cast, since the frame's data need not be aligned for a 16-bit
            // read.
            std::memcpy(&number, event.data(), sizeof number);
        }
        // This frame must be taken too, or the loop would read it as the next event. The parts of
        // a message arrive together, so the blocking receive does not hang.
        zmq::message_t endpoint;
        (void)monitor_.recv(endpoint);
        if (number == ZMQ_EVENT_HANDSHAKE_SUCCEEDED) {
            ++succeededHandshakes_;
        } else if ((number & kHandshakeFailures) != 0) {
            ++failedHandshakes_;
        }
    }
}

int CurvePublisher::succeededHandshakes()
{
    readEvents();
    return succeededHandshakes_;
}

int CurvePublisher::failedHandshakes()
{
    readEvents();
    return failedHandshakes_;
}
