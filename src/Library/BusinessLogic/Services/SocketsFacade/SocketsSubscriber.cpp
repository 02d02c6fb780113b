/*
 * Passes subscriptions to a socket manager and sorts the texts it receives between two decoders. A
 * topic text sets expected_, the text after it consumes that value, and deliver() moves the
 * decoded record into the matching handler. Handlers can be set on one thread while the socket
 * queue reads them, so both slots are guarded by blocksMutex_; expected_ is touched by
 * handleMessage() alone and needs no lock.
 */
#include "SocketsSubscriber.h"

#include "Library/Logger/Logger.h"

namespace {

bool isProductTopic(const QByteArray& text)
{
    return text.startsWith('p');
}

bool isCandlestickTopic(const QByteArray& text)
{
    return text.startsWith("kwt");
}

} // namespace

SocketsSubscriber::SocketsSubscriber()
    : SocketsSubscriber(std::make_unique<SocketsManager>())
{
}

SocketsSubscriber::SocketsSubscriber(std::unique_ptr<SocketsManager> socketManager)
    : socketManager_(std::move(socketManager))
{
}

SocketsSubscriber::~SocketsSubscriber()
{
    // Stops the socket queue while the handlers it calls still exist.
    socketManager_.reset();
}

void SocketsSubscriber::connect(const K::Socket::SubscriptionType& subscription, K::Socket::UpdateModeType updateMode)
{
    // The start is queued before the subscriptions below, because the manager ignores a
    // subscription that finds no socket when its turn comes on the socket queue.
    socketManager_->runSocket(subscription.topics(), updateMode);
    for (const K::Socket::SubscriptionType& queued : std::as_const(subscriptionsToConnect_)) {
        if (const auto topics = queued.topics()) {
            socketManager_->subscribe(*topics);
        }
    }
    subscriptionsToConnect_.clear();
    // The manager is owned by this subscriber and stops calling before it goes.
    socketManager_->setReceiveBlock([this](const QByteArray& text) { handleMessage(text); });
}

void SocketsSubscriber::subscribe(const K::Socket::SubscriptionType& subscription)
{
    // True already while the start is still queued, so a subscription made right after connect()
    // goes straight to the manager, behind that start.
    if (!socketManager_->isRunning()) {
        subscriptionsToConnect_.append(subscription);
        return;
    }
    if (const auto topics = subscription.topics()) {
        socketManager_->subscribe(*topics);
    }
}

void SocketsSubscriber::setProductsBlock(ProductsBlock block)
{
    std::lock_guard lock(blocksMutex_);
    productsBlock_ = std::move(block);
}

void SocketsSubscriber::setCandlesticksBlock(CandlesticksBlock block)
{
    std::lock_guard lock(blocksMutex_);
    candlesticksBlock_ = std::move(block);
}

void SocketsSubscriber::handleMessage(const QByteArray& text)
{
    // Topic frames only say what the next frame holds.
    if (isCandlestickTopic(text)) {
        expected_ = Expected::candlestick;
        return;
    }
    if (isProductTopic(text)) {
        expected_ = Expected::product;
        return;
    }
    // Reading expected_ also resets it, so a topic text covers just one following text. With "p1",
    // A, B in that order, A goes to the product decoder alone, while B finds nothing expected and
    // is tried as a product, then as a candle.
    switch (std::exchange(expected_, Expected::unknown)) {
    case Expected::product:
        if (auto error = deliverProduct(text)) {
            logMappingError(text, *error);
        }
        return;
    case Expected::candlestick:
        if (auto error = deliverCandlestick(text)) {
            logMappingError(text, *error);
        }
        return;
    case Expected::unknown:
        // No topic frame to go by: a text that is no price update may still be a candle.
        if (auto error = deliverProduct(text)) {
            // The product error is logged only if the candle decoder fails too; the candle's own
            // error is dropped.
            if (deliverCandlestick(text)) {
                logMappingError(text, *error);
            }
        }
        return;
    }
}

// Only a decoding failure is returned. A record that finds no handler is dropped and still counts
// as delivered, so it is neither logged nor tried with the other decoder.
template<typename T, typename Block>
std::optional<ErrorBuilder> SocketsSubscriber::deliver(SocketMapper::Result<T> result, const Block& slot)
{
    if (auto* error = std::get_if<ErrorBuilder>(&result)) {
        return *error;
    }
    Block block;
    {
        std::lock_guard lock(blocksMutex_);
        // Copied so that the handler runs without the lock: it may then set a new handler without
        // deadlocking on this non-recursive mutex. A handler replaced meanwhile still gets this
        // one record.
        block = slot;
    }
    if (block) {
        block(std::move(std::get<T>(result)));
    }
    return std::nullopt;
}

std::optional<ErrorBuilder> SocketsSubscriber::deliverProduct(const QByteArray& text)
{
    return deliver<ProductUpdateModel>(mapper_.mapProduct(text), productsBlock_);
}

std::optional<ErrorBuilder> SocketsSubscriber::deliverCandlestick(const QByteArray& text)
{
    return deliver<CandlestickUpdateModel>(mapper_.mapCandlestick(text), candlesticksBlock_);
}

void SocketsSubscriber::logMappingError(const QByteArray& text, const ErrorBuilder& error) const
{
    if (isProductTopic(text) || isCandlestickTopic(text)) {
        return;
    }
    Logger::log(
        [&] {
            return QStringLiteral("Sockets mapping error: ") + error.localizedDescription()
                + QStringLiteral(", for result: ") + QString::fromUtf8(text);
        },
        Logger::LogType::socketsError, Logger::Level::error);
}
