#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoader.h"
#include "Library/Constants/AlertModuleType.h"

#include <QString>

#include <optional>

// What the watchlist's presenter asks of its interactor.
class WatchlistInteractorInput : public SocketsUpdatesLoader
{
public:
    // Loads the watchlist; the sorted sections reach the output and the feed starts for them.
    virtual void loadWatchlist() = 0;
    // Removes the product from the watchlist on the service, then from the loaded sections.
    virtual void removeItem(const QString& id) = 0;
    // The alert editor's product for a row's identifier; none before the first load or when no
    // section holds it.
    virtual std::optional<K::AlertModuleType> alertModuleType(const QString& itemId) const = 0;
    // Beginning a search: stops the feed and asks for the whole product list again.
    virtual void loadSearchItems() = 0;
    // Hands the products matching the text to the output (nothing before a product list arrived).
    virtual void filterSearchItems(const QString& text) = 0;
};
