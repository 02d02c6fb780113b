#pragma once

#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoader.h"
#include "Library/BusinessLogic/Services/Statistics/Stats.h"

#include <QString>

#include <optional>

// What the warrant details page's presenter asks of its interactor. startUpdates() and
// stopUpdates() follow the page's appearance.
class WarrantDetailsInteractorInput : public SocketsUpdatesLoader
{
public:
    // How the page was reached; set before the identifier, whose opened event takes it.
    virtual void setSourceType(K::Stats::SourceType sourceType) = 0;
    // The identifier of the warrant shown (decimal text); records the page's opened event.
    virtual void setWarrantId(const QString& warrantId) = 0;
    virtual void loadWarrant() = 0;
    // The watchlist toggle, for the identifier of the loaded warrant.
    virtual void addToWatchlist(const QString& productId) = 0;
    virtual void removeFromWatchlist(const QString& productId) = 0;
    // The loaded warrant's watchlist flag becomes true without a request (an alert was saved).
    virtual void markInWatchList() = 0;

    // The warrant as last loaded; none before a load succeeded.
    virtual const std::optional<WarrantDomainModel>& warrant() const = 0;
};
