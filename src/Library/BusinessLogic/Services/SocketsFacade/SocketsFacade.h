#pragma once

#include "CandlestickUpdateModel.h"
#include "KSocket.h"
#include "ProductUpdateModel.h"

#include "Library/Constants/Errors/ErrorBuilder.h"

#include <functional>
#include <memory>
#include <vector>

class SocketsSubscriber;

// The one handle a live screen holds on the price feed: it subscribes products, takes the
// screen's handlers and sets how often updates are delivered. Batches of updates reach the
// handlers on the main thread, at most once per interval per kind, in arrival order; errors are
// not batched and reach the error handler on the socket queue as they happen. Every setter
// returns the facade, so calls chain.
class SocketsFacade
{
public:
    using ProductUpdatesBlock = std::function<void(const std::vector<ProductUpdateModel>&)>;
    using CandlestickUpdatesBlock = std::function<void(const std::vector<CandlestickUpdateModel>&)>;
    using ErrorBlock = std::function<void(const ErrorBuilder&)>;

    virtual ~SocketsFacade() = default;

    virtual SocketsFacade& subscribe(const K::Socket::SubscriptionType& subscription,
                                     K::Socket::UpdateModeType updateMode)
        = 0;
    virtual SocketsFacade& onProductUpdates(ProductUpdatesBlock block) = 0;
    virtual SocketsFacade& onCandlestickUpdates(CandlestickUpdatesBlock block) = 0;
    virtual SocketsFacade& onError(ErrorBlock block) = 0;
    // The batch period in seconds; pending updates are delivered one full period after the call.
    virtual SocketsFacade& setInterval(double seconds) = 0;

    virtual SocketsSubscriber& subscriber() = 0;
};

// Builds a new facade; each live screen holds one and calls it again after a background entry.
using SocketsFacadeProvider = std::function<std::unique_ptr<SocketsFacade>()>;
