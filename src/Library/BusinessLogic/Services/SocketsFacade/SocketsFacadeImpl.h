#pragma once

#include "SocketsFacade.h"
#include "SocketsSubscriber.h"
#include "TimeoutCombiner.h"

#include <memory>

// The facade over one subscriber and two batchers, one per kind of update. A delivery handler is
// installed when it is set; releasing the facade stops its socket and its batch timers, and
// updates still on their way are dropped. Used on the main thread.
class SocketsFacadeImpl : public SocketsFacade
{
public:
    // The period of a facade whose interval is never set, in seconds.
    static constexpr double kDefaultInterval = 10.0;

    SocketsFacadeImpl(std::unique_ptr<SocketsSubscriber> subscriber,
                      std::unique_ptr<TimeoutCombiner<ProductUpdateModel>> productTimeoutCombiner,
                      std::unique_ptr<TimeoutCombiner<CandlestickUpdateModel>> candlestickTimeoutCombiner);
    ~SocketsFacadeImpl() override;

    // A facade as the live screens build it: a new subscriber and two batchers of the default
    // period, whose timers run from now on the calling (main) thread.
    static std::unique_ptr<SocketsFacade> make();
    // The same over a given socket manager (tests, benchmarks).
    static std::unique_ptr<SocketsFacade> make(std::unique_ptr<SocketsManager> socketManager);

    SocketsFacade& subscribe(const K::Socket::SubscriptionType& subscription,
                             K::Socket::UpdateModeType updateMode) override;
    SocketsFacade& onProductUpdates(ProductUpdatesBlock block) override;
    SocketsFacade& onCandlestickUpdates(CandlestickUpdatesBlock block) override;
    SocketsFacade& onError(ErrorBlock block) override;
    SocketsFacade& setInterval(double seconds) override;
    SocketsSubscriber& subscriber() override { return *subscriber_; }

    TimeoutCombiner<ProductUpdateModel>& productTimeoutCombiner() { return *productTimeoutCombiner_; }
    TimeoutCombiner<CandlestickUpdateModel>& candlestickTimeoutCombiner() { return *candlestickTimeoutCombiner_; }

private:
    std::unique_ptr<TimeoutCombiner<ProductUpdateModel>> productTimeoutCombiner_;
    std::unique_ptr<TimeoutCombiner<CandlestickUpdateModel>> candlestickTimeoutCombiner_;
    // Declared last and reset first: the socket queue, which feeds the batchers, stops before
    // they go.
    std::unique_ptr<SocketsSubscriber> subscriber_;
};
