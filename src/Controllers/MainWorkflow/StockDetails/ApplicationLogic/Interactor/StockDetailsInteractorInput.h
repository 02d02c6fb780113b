#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoader.h"
#include "Library/Constants/AlertModuleType.h"
#include "Library/Constants/StockDetails.h"

#include <QString>

#include <optional>

// What the product detail page's presenter asks of its interactor. startUpdates() and
// stopUpdates() follow the page's appearance.
class StockDetailsInteractorInput : public SocketsUpdatesLoader
{
public:
    // Loads the product of the module type (nothing without one).
    virtual void loadData() = 0;
    // The watchlist toggle, for the identifier text of the loaded product.
    virtual void addToWatchlist(const QString& productId) = 0;
    virtual void removeFromWatchlist(const QString& productId) = 0;
    // Sets the loaded record's watchlist flag without a request (an alert was saved for it).
    virtual void setInWatchList(bool inWatchList) = 0;

    // Of the loaded product; none before the first load succeeded.
    virtual std::optional<QString> productId() const = 0;
    virtual std::optional<bool> isInWatchList() const = 0;
    virtual std::optional<K::AlertModuleType> alertModuleType() const = 0;

    // Which product the page shows; set once by the builder, read by the screen for its pages.
    virtual const std::optional<K::StockDetails::ModuleType>& moduleType() const = 0;
    virtual void setModuleType(std::optional<K::StockDetails::ModuleType> moduleType) = 0;
};
