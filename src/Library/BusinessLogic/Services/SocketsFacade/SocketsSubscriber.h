#pragma once

#include "CandlestickUpdateModel.h"
#include "KSocket.h"
#include "ProductUpdateModel.h"
#include "SocketMapper.h"
#include "SocketsManager.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// Turns what a screen follows into feed topics, starts its socket manager with them, holds back
// subscriptions asked for before a start, and decodes every received text into a price update or
// a candle. The topic frame that precedes each update chooses its decoder: "p" a price update,
// "kwt" a candle; a text that fails its decoder is logged as a mapping error and dropped.
//
// connect() and subscribe() are for the main thread; the update handlers run on the socket queue,
// one text at a time, in arrival order.
class SocketsSubscriber
{
public:
    // The decoded record is handed over (moved), not copied.
    using ProductsBlock = std::function<void(ProductUpdateModel&&)>;
    using CandlesticksBlock = std::function<void(CandlestickUpdateModel&&)>;

    SocketsSubscriber();
    explicit SocketsSubscriber(std::unique_ptr<SocketsManager> socketManager);
    ~SocketsSubscriber();

    SocketsSubscriber(const SocketsSubscriber&) = delete;
    SocketsSubscriber& operator=(const SocketsSubscriber&) = delete;

    // Starts the socket with the topics of the subscription, then adds the subscriptions queued
    // since the last connect.
    void connect(const K::Socket::SubscriptionType& subscription, K::Socket::UpdateModeType updateMode);
    // Subscribes at once while the socket is starting or running; otherwise keeps the
    // subscription for the next connect.
    void subscribe(const K::Socket::SubscriptionType& subscription);

    // Logs a decoding failure, unless the text is a topic frame.
    void logMappingError(const QByteArray& text, const ErrorBuilder& error) const;

    void setProductsBlock(ProductsBlock block);
    void setCandlesticksBlock(CandlesticksBlock block);

    SocketsManager& socketManager() { return *socketManager_; }
    const SocketMapper& mapper() const { return mapper_; }
    const QList<K::Socket::SubscriptionType>& subscriptionsToConnect() const { return subscriptionsToConnect_; }

    // What the next text is expected to be, from the last topic frame seen.
    enum class Expected { unknown, product, candlestick };

    // Handles one received text (the socket queue's receive handler).
    void handleMessage(const QByteArray& text);

private:
    // Decode and hand over; the decoding failure, if any.
    std::optional<ErrorBuilder> deliverProduct(const QByteArray& text);
    std::optional<ErrorBuilder> deliverCandlestick(const QByteArray& text);
    // Hands a decoded record to the handler in the slot (read under the lock, called outside it).
    template<typename T, typename Block>
    std::optional<ErrorBuilder> deliver(SocketMapper::Result<T> result, const Block& slot);

    SocketMapper mapper_;
    QList<K::Socket::SubscriptionType> subscriptionsToConnect_;

    std::mutex blocksMutex_;
    ProductsBlock productsBlock_;
    CandlesticksBlock candlesticksBlock_;

    // Socket queue only.
    Expected expected_ = Expected::unknown;

    // Destroyed first (the destructor resets it): its queue stops before the fields above go.
    std::unique_ptr<SocketsManager> socketManager_;
};
