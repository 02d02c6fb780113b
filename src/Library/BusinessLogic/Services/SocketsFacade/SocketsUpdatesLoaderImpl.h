#pragma once

#include "SocketsFacade.h"
#include "SocketsUpdatesLoader.h"

#include <QStringList>

#include <functional>
#include <memory>

// What every live screen does with its price feed, in one place. The screen's interactor owns one,
// built once its records are loaded (which builds the first facade), calls startUpdates() when its
// view has appeared and stopUpdates() when it will disappear, and routes the application's
// did-enter-background and will-enter-foreground events to the two calls below. Main thread only.
class SocketsUpdatesLoaderImpl : public SocketsUpdatesLoader
{
public:
    struct Settings {
        // The batch period in seconds.
        double interval = 1.0;
        K::Socket::UpdateModeType updateMode = K::Socket::UpdateModeType::normal;
        // Stop the socket before every start and start again on the same facade (the watchlist).
        bool restartsRunningSocket = false;
        // The owner's type name, which starts the log line of a feed error.
        QString ownerName;
    };

    struct Handlers {
        // The identifiers of the products the screen shows, read at every start.
        std::function<QStringList()> identifiers;
        // Batches of price updates, on the main thread.
        SocketsFacade::ProductUpdatesBlock products;
        // Batches of candles; only the screens that show candles set it.
        SocketsFacade::CandlestickUpdatesBlock candlesticks;
        // Whether the screen is the one on top of its navigation (starts again after foreground).
        std::function<bool()> isOnTop;
    };

    SocketsUpdatesLoaderImpl(SocketsFacadeProvider provider, Settings settings, Handlers handlers);

    // Does nothing while the feed is starting or running (unless it restarts running sockets) or
    // while there is no facade.
    void startUpdates() override;
    void stopUpdates() override;

    // Stops the feed and drops the facade.
    void didEnterBackground();
    // Does nothing while a facade is present. Otherwise builds a new one and starts it when the
    // screen is on top; returns whether it started.
    bool willEnterForeground();

    // The mode of the next subscription (a screen that learns its product's kind after it was
    // built).
    void setUpdateMode(K::Socket::UpdateModeType updateMode) { settings_.updateMode = updateMode; }

    SocketsFacade* socketsFacade() const { return socketsFacade_.get(); }

private:
    SocketsFacadeProvider provider_;
    Settings settings_;
    Handlers handlers_;
    std::unique_ptr<SocketsFacade> socketsFacade_;
};
