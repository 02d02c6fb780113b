#pragma once

#include "KSocket.h"

#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <zmq.hpp>

class Keychain;
class SerialQueue;

// Owns one CURVE-secured ZeroMQ subscriber socket on the price feed. Every call on the socket
// runs on the manager's own serial queue; a repeating timer on the main thread polls it without
// blocking and each received frame (at most 1000 bytes, valid UTF-8) goes to the receive
// handler, each failure to the error handler, both on the socket queue.
//
// Start and stop are tracked on the main thread (idle, starting, running, stopping) and take
// effect at once: a stop followed by a start always restarts, and a start replaces the socket and
// the poll timer of an earlier one. A start fails, and the error handler hears of it, when the
// server key is missing (902), when it is not a 40-character Z85 key, when ZeroMQ has no CURVE,
// or when any ZeroMQ call of the start fails; the socket is then closed. A key that is well
// formed but not the server's only fails the handshake inside ZeroMQ: no data arrives.
class SocketsManager : public QObject
{
    Q_OBJECT

public:
    enum class State { idle, starting, running, stopping };

    // Gets every received frame as UTF-8 text.
    using ReceiveBlock = std::function<void(const QByteArray& text)>;
    using ErrorBlock = std::function<void(const ErrorBuilder& error)>;

    // The keychain item holding the feed server's CURVE public key (Z85).
    static constexpr const char* kServerKeyItem = "kSocketsPublicKeyKey";
    // Frames are received into a buffer of this size; longer ones are cut to it.
    static constexpr int kReceiveBufferSize = 1000;
    // Messages the socket holds between two polls (a second in the normal mode) before the feed
    // has to drop for it; ZeroMQ's default of 1000 held less than a busy feed sends in one poll.
    static constexpr int kReceiveHighWaterMark = 50000;

    // Defaults: the shared keychain and the configured feed endpoint.
    explicit SocketsManager(std::shared_ptr<Keychain> keychain = {}, std::optional<QString> endpoint = {});
    ~SocketsManager() override;

    // Main thread. Starts a new socket with the given topics (none: connected, not subscribed).
    virtual void runSocket(const std::optional<QStringList>& topics, K::Socket::UpdateModeType updateMode);
    // Main thread. Adds subscriptions on the socket queue, after any start queued before; nothing
    // happens when there is no socket by then.
    virtual void subscribe(const QStringList& topics);
    // Main thread. Ends polling at once and closes the socket on the socket queue.
    virtual void stop();
    // The poll: drains every frame waiting on the socket, on the socket queue.
    virtual void getData();

    // Main thread. True while starting or running.
    bool isRunning() const;
    State state() const { return state_; }
    // Main thread. Whether a poll timer runs, and its period.
    bool hasPollTimer() const { return timer_ != nullptr; }
    int pollIntervalMs() const;

    void setReceiveBlock(ReceiveBlock block);
    void setErrorBlock(ErrorBlock block);

    // Waits until everything queued on the socket queue so far has run (tests, benchmarks).
    void drainQueue();

    // Whether the text is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
    static bool isValidUtf8(const char* data, qsizetype size);
    // Whether the text is a CURVE key in Z85: exactly 40 characters of the Z85 alphabet.
    static bool isZ85Key(const QString& key);

private:
    void start(const std::optional<QStringList>& topics, K::Socket::UpdateModeType updateMode, quint64 generation);
    bool openSocket(const QString& serverKey, const std::optional<QStringList>& topics);
    bool addSubscriptions(const QStringList& topics);
    void closeSocket();
    void receiveAll();
    void report(const ErrorBuilder& error);
    // Queued to the main thread when a start or stop finished on the socket queue.
    void startFinished(quint64 generation, bool succeeded, K::Socket::UpdateModeType updateMode);
    void stopFinished(quint64 generation);

    std::shared_ptr<Keychain> keychain_;
    std::optional<QString> endpoint_;

    // Main thread.
    State state_ = State::idle;
    quint64 generation_ = 0;
    std::unique_ptr<QTimer> timer_;

    // Socket queue.
    std::optional<zmq::socket_t> socket_;
    bool receiving_ = false;
    QByteArray receiveBuffer_;

    mutable std::mutex blocksMutex_;
    ReceiveBlock receiveBlock_;
    ErrorBlock errorBlock_;

    // Declared last: destroyed first, so no queued work outlives the fields above.
    std::unique_ptr<SerialQueue> socketQueue_;
};
