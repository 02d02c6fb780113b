/*
 * Wires one subscriber to two batchers: an update goes from the subscriber's block into the
 * batcher of its kind, which passes it on to the screen's handler. Errors go past the batchers,
 * straight from the socket manager to their handler. The block that feeds a batcher is installed
 * only together with the handler for that kind.
 */
#include "SocketsFacadeImpl.h"

SocketsFacadeImpl::SocketsFacadeImpl(
    std::unique_ptr<SocketsSubscriber> subscriber,
    std::unique_ptr<TimeoutCombiner<ProductUpdateModel>> productTimeoutCombiner,
    std::unique_ptr<TimeoutCombiner<CandlestickUpdateModel>> candlestickTimeoutCombiner)
    : productTimeoutCombiner_(std::move(productTimeoutCombiner))
    , candlestickTimeoutCombiner_(std::move(candlestickTimeoutCombiner))
    , subscriber_(std::move(subscriber))
{
}

SocketsFacadeImpl::~SocketsFacadeImpl()
{
    // Reverse member order would already destroy the subscriber first; the explicit reset keeps
    // that order even if the declarations are moved.
    subscriber_.reset();
}

std::unique_ptr<SocketsFacade> SocketsFacadeImpl::make()
{
    return make(std::make_unique<SocketsManager>());
}

std::unique_ptr<SocketsFacade> SocketsFacadeImpl::make(std::unique_ptr<SocketsManager> socketManager)
{
    return std::make_unique<SocketsFacadeImpl>(
        std::make_unique<SocketsSubscriber>(std::move(socketManager)),
        std::make_unique<TimeoutCombiner<ProductUpdateModel>>(kDefaultInterval),
        std::make_unique<TimeoutCombiner<CandlestickUpdateModel>>(kDefaultInterval));
}

SocketsFacade& SocketsFacadeImpl::subscribe(const K::Socket::SubscriptionType& subscription,
                                            K::Socket::UpdateModeType updateMode)
{
    subscriber_->connect(subscription, updateMode);
    return *this;
}

SocketsFacade& SocketsFacadeImpl::onProductUpdates(ProductUpdatesBlock block)
{
    // The batcher gets its handler before the subscriber gets the block that feeds it, so the
    // first update through that block already finds the handler.
    productTimeoutCombiner_->setReceiveBlock(std::move(block));
    // The batcher outlives every call: the subscriber's queue stops before the batcher goes.
    auto* combiner = productTimeoutCombiner_.get();
    subscriber_->setProductsBlock([combiner](ProductUpdateModel&& update) { combiner->add(std::move(update)); });
    return *this;
}

SocketsFacade& SocketsFacadeImpl::onCandlestickUpdates(CandlestickUpdatesBlock block)
{
    candlestickTimeoutCombiner_->setReceiveBlock(std::move(block));
    auto* combiner = candlestickTimeoutCombiner_.get();
    subscriber_->setCandlesticksBlock(
        [combiner](CandlestickUpdateModel&& update) { combiner->add(std::move(update)); });
    return *this;
}

SocketsFacade& SocketsFacadeImpl::onError(ErrorBlock block)
{
    // The manager holds a single error block, so a second call replaces the first handler.
    subscriber_->socketManager().setErrorBlock(std::move(block));
    return *this;
}

SocketsFacade& SocketsFacadeImpl::setInterval(double seconds)
{
    // Both kinds get the same period here; different periods need the batcher accessors.
    productTimeoutCombiner_->setInterval(seconds);
    candlestickTimeoutCombiner_->setInterval(seconds);
    return *this;
}
