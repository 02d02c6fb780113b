#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesReceiver.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistItems.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistSearchItems.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QString>

// What the watchlist's interactor tells its presenter, on the main thread.
class WatchlistInteractorOutput : public SocketsUpdatesReceiver
{
public:
    // The nine sections, each sorted by title.
    virtual void didLoadWatchlist(const WatchlistItems& items) = 0;
    // A failed watchlist load, removal or product-list load.
    virtual void didFailWithError(const ErrorBuilder& error) = 0;
    // The service confirmed the removal; the sections no longer hold the product.
    virtual void didRemoveItem(const QString& id) = 0;
    // The products matching `text` (every product for the empty text), in the watchlist's order.
    virtual void didLoadSearchItems(const WatchlistSearchItems& items, const QString& text) = 0;
    // Whether the watchlist screen is the one on top of its navigation.
    virtual bool isViewOnTop() const = 0;
};
