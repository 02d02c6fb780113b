/*
 * Runs one CURVE-encrypted ZeroMQ subscriber socket on a serial queue and polls it from a timer.
 * runSocket and stop only set the state and a new generation and queue the socket work; its
 * outcome comes back through the main queue, where a successful start creates the timer. Each tick
 * queues receiveAll, which empties the socket and hands valid texts to the receive block. The
 * socket, its buffer and receiving_ are used on the queue, the state, generation and timer outside
 * it, and the two blocks are shared under blocksMutex_.
 */
#include "SocketsManager.h"

#include "SocketContextSingleton.h"
#include "SocketError.h"
#include "Utf8Text.h"

#include "Library/Logger/Logger.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/MainQueue.h"
#include "Platform/Core/SerialQueue.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Length of a CURVE key as Z85 text: 32 bytes at 5 characters per 4 bytes, so 32 / 4 * 5 = 40.
constexpr int kCurveKeyLength = 40;

} // namespace

// A null keychain or a missing endpoint is accepted; the shared keychain and the configured
// endpoint stand in for them at each start.
SocketsManager::SocketsManager(std::shared_ptr<Keychain> keychain, std::optional<QString> endpoint)
    : keychain_(std::move(keychain))
    , endpoint_(std::move(endpoint))
    , socketQueue_(std::make_unique<SerialQueue>("com.sockets.queue"))
{
}

SocketsManager::~SocketsManager()
{
    // The timer goes first, so that no tick can queue work on a queue that is being destroyed.
    timer_.reset();
    // Lets the running task finish and drops the waiting ones; the socket is then closed here.
    socketQueue_.reset();
}

bool SocketsManager::isRunning() const
{
    // True from the call of runSocket on, before the socket is open; a failed start turns it false
    // only once startFinished has run.
    return state_ == State::starting || state_ == State::running;
}

int SocketsManager::pollIntervalMs() const
{
    // The timer exists only between a successful start and the next runSocket or stop, so the
    // result is 0 while starting.
    return timer_ ? timer_->interval() : 0;
}

void SocketsManager::setReceiveBlock(ReceiveBlock block)
{
    // The queue calls a copy of the block outside the lock, so the old block may still be running
    // after this returns.
    std::lock_guard lock(blocksMutex_);
    receiveBlock_ = std::move(block);
}

void SocketsManager::setErrorBlock(ErrorBlock block)
{
    std::lock_guard lock(blocksMutex_);
    errorBlock_ = std::move(block);
}

void SocketsManager::drainQueue()
{
    socketQueue_->drain();
}

void SocketsManager::report(const ErrorBuilder& error)
{
    // Copied under the lock and called outside it, so a handler may call setErrorBlock without a
    // deadlock.
    ErrorBlock block;
    {
        std::lock_guard lock(blocksMutex_);
        block = errorBlock_;
    }
    if (block) {
        block(error);
    }
}

// ---- Start

void SocketsManager::runSocket(const std::optional<QStringList>& topics, K::Socket::UpdateModeType updateMode)
{
    timer_.reset();
    state_ = State::starting;
    // Marks this start as the current one. If two starts follow quickly as generations 1 and 2,
    // the result of 1 finds generation_ at 2 and is ignored, so only the second creates a timer.
    const quint64 generation = ++generation_;
    socketQueue_->async([this, topics, updateMode, generation] { start(topics, updateMode, generation); });
}

void SocketsManager::start(const std::optional<QStringList>& topics, K::Socket::UpdateModeType updateMode,
                           quint64 generation)
{
    // `this` outlives the task (the queue is destroyed first); the pointer guards what is posted
    // to the main thread, which may run after the manager is gone.
    const QPointer<SocketsManager> self(this);
    const auto finish = [self, generation, updateMode](bool succeeded) {
        MainQueue::async([self, generation, updateMode, succeeded] {
            if (self) {
                self->startFinished(generation, succeeded, updateMode);
            }
        });
    };

    // Whatever the outcome, the socket of an earlier start is done with.
    closeSocket();

    Keychain& keychain = keychain_ ? *keychain_ : Keychain::shared();
    // Looked up at every start, so a key stored after a failed start is found by the next one.
    const std::optional<QString> serverKey = keychain.get(QString::fromLatin1(kServerKeyItem));
    if (!serverKey) {
        report(ErrorBuilder(K::ErrorsConstant::missedSocketsPublicKey));
        finish(false);
        return;
    }
    if (!openSocket(*serverKey, topics)) {
        finish(false);
        return;
    }
    // This only posts the result. The first tick can at the earliest queue receiveAll behind this
    // task, which by then has set receiving_.
    finish(true);
    receiving_ = true;
    Logger::log(QStringLiteral("SOCKET IS RUNNING"), Logger::LogType::socketsResponse, Logger::Level::debug);
}

bool SocketsManager::openSocket(const QString& serverKey, const std::optional<QStringList>& topics)
{
    // The length matters as much as the alphabet: the server key option below reads 40 bytes from
    // this text whatever its size.
    if (!isZ85Key(serverKey)) {
        report(SocketError::make(EINVAL));
        return false;
    }
    // ZeroMQ can be built without CURVE support.
    if (!zmq_has("curve")) {
        report(SocketError::make(EPROTONOSUPPORT));
        return false;
    }
    zmq::context_t* context = SocketContextSingleton::shared().context();
    if (!context) {
        report(SocketError::make(errno));
        return false;
    }
    try {
        socket_.emplace(*context, zmq::socket_type::sub);

        // A fresh client key pair for every start.
        char publicKey[kCurveKeyLength + 1] = {};
        // One character more than the key, for the terminating zero that zmq_curve_keypair writes;
        // the options below are given only the 40.
        char secretKey[kCurveKeyLength + 1] = {};
        if (zmq_curve_keypair(publicKey, secretKey) != 0) {
            // The exception picks up the current ZeroMQ error number, so this failure is reported
            // and cleaned up by the catch below.
            throw zmq::error_t();
        }
        const QByteArray server = serverKey.toLatin1();
        // Every option must take: a socket left on the NULL mechanism would be unencrypted and
        // accept any peer.
        socket_->set(zmq::sockopt::curve_publickey, zmq::const_buffer(publicKey, kCurveKeyLength));
        socket_->set(zmq::sockopt::curve_secretkey, zmq::const_buffer(secretKey, kCurveKeyLength));
        socket_->set(zmq::sockopt::curve_serverkey, zmq::const_buffer(server.constData(), kCurveKeyLength));

        // Must be set before connect, as the keys must: ZeroMQ applies these options only to
        // connections made afterwards.
        socket_->set(zmq::sockopt::rcvhwm, kReceiveHighWaterMark);

        const QByteArray endpoint = endpoint_.value_or(K::Socket::endpoint()).toUtf8();
        // Connecting goes on in the background, so returning from here does not mean that the peer
        // was reached.
        socket_->connect(endpoint.constData());
        // A subscriber socket without a topic receives nothing, while one empty topic matches
        // every message.
        if (topics && !addSubscriptions(*topics)) {
            closeSocket();
            return false;
        }
    } catch (const zmq::error_t& error) {
        report(SocketError::make(error.num()));
        closeSocket();
        return false;
    }
    return true;
}

bool SocketsManager::addSubscriptions(const QStringList& topics)
{
    // Stops at the first failure and keeps the topics already added. openSocket then closes the
    // socket, whereas subscribe leaves it open.
    for (const QString& topic : topics) {
        try {
            // ZeroMQ matches topics as byte prefixes: "p000123" takes every message that begins
            // with those bytes.
            socket_->set(zmq::sockopt::subscribe, topic.toUtf8().toStdString());
        } catch (const zmq::error_t& error) {
            report(SocketError::make(error.num()));
            return false;
        }
    }
    return true;
}

void SocketsManager::startFinished(quint64 generation, bool succeeded, K::Socket::UpdateModeType updateMode)
{
    // A later start or a stop has taken over since this start was queued.
    if (generation != generation_ || state_ != State::starting) {
        return;
    }
    if (!succeeded) {
        state_ = State::idle;
        return;
    }
    state_ = State::running;
    // Created here because a QTimer fires in the thread that made it, and this runs on the main
    // thread.
    timer_ = std::make_unique<QTimer>();
    // A coarse timer may be off by 5 percent, which is 50 ms on a period of 1000 ms.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(K::Socket::pollIntervalMs(updateMode));
    connect(timer_.get(), &QTimer::timeout, this, &SocketsManager::getData);
    timer_->start();
}

// ---- Subscriptions

void SocketsManager::subscribe(const QStringList& topics)
{
    // The serial queue runs this after a start queued earlier. Without an open socket the topics
    // are dropped and not kept for a later start.
    socketQueue_->async([this, topics] {
        if (socket_) {
            addSubscriptions(topics);
        }
    });
}

// ---- Stop

void SocketsManager::stop()
{
    timer_.reset();
    state_ = State::stopping;
    // Outdates a start still under way: its task may yet open a socket, but this one runs behind
    // it and closes that socket, and startFinished ignores the result.
    const quint64 generation = ++generation_;
    const QPointer<SocketsManager> self(this);
    socketQueue_->async([this, self, generation] {
        receiving_ = false;
        closeSocket();
        Logger::log(QStringLiteral("SOCKET CLOSED"), Logger::LogType::socketsResponse, Logger::Level::debug);
        MainQueue::async([self, generation] {
            if (self) {
                self->stopFinished(generation);
            }
        });
    });
}

void SocketsManager::stopFinished(quint64 generation)
{
    // A runSocket called after the stop has moved the generation on, and its state must not be set
    // back to idle.
    if (generation == generation_ && state_ == State::stopping) {
        state_ = State::idle;
    }
}

void SocketsManager::closeSocket()
{
    receiving_ = false;
    socket_.reset();
}

// ---- Poll

void SocketsManager::getData()
{
    socketQueue_->async([this] { receiveAll(); });
}

void SocketsManager::receiveAll()
{
    // Ticks queued before a stop or a restart may still arrive here after the socket is closed.
    if (!receiving_) {
        return;
    }
    QByteArray& text = receiveBuffer_;
    while (socket_) {
        // Every frame is received into the same buffer, in place while no one else holds it (a
        // receiver that keeps a frame keeps a copy of its own: the buffer then detaches).
        text.resize(kReceiveBufferSize);
        try {
            // Without dontwait an empty socket would block the queue, and a stop would wait behind
            // it. The size that comes back is the frame's full length, even when the frame was
            // cut.
            const auto received = socket_->recv(zmq::mutable_buffer(text.data(), kReceiveBufferSize),
                                                zmq::recv_flags::dontwait);
            if (!received) {
                return; // nothing waiting (EAGAIN)
            }
            // A longer frame arrives cut to the buffer.
            text.truncate(static_cast<qsizetype>(std::min<std::size_t>(received->size, kReceiveBufferSize)));
        } catch (const zmq::error_t& error) {
            report(SocketError::make(error.num()));
            return;
        }
        if (!Utf8Text::isValid(text.constData(), text.size())) {
            continue; // dropped without a report, as a cut through a character is
        }
        Logger::logUtf8("Socket string received: ", text, Logger::LogType::socketsResponse, Logger::Level::debug);
        ReceiveBlock block;
        {
            // Fetched for each frame, so a replaced block takes effect from the next frame on.
            std::lock_guard lock(blocksMutex_);
            block = receiveBlock_;
        }
        if (block) {
            block(text);
        }
    }
}

// ---- Helpers

bool SocketsManager::isZ85Key(const QString& key)
{
    static constexpr char kAlphabet[]
        = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
    if (key.size() != kCurveKeyLength) {
        return false;
    }
    for (const QChar c : key) {
        // Zero is excluded explicitly because strchr also finds the terminating zero of the
        // alphabet; the range check keeps the cast to char from folding other characters onto
        // valid ones.
        if (c.unicode() > 0x7f || c.unicode() == 0 || !std::strchr(kAlphabet, static_cast<char>(c.unicode()))) {
            return false;
        }
    }
    return true;
}

bool SocketsManager::isValidUtf8(const char* data, qsizetype size)
{
    return Utf8Text::isValid(data, size);
}
