#pragma once

#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoader.h"

#include <QString>

#include <optional>

// What the share list's presenter asks of its interactor.
class UnderlyingsListInteractorInput : public SocketsUpdatesLoader
{
public:
    // Loads the index, then the list and the candles.
    virtual void loadData() = 0;
    // Whether the list's page is shown: a hidden page starts neither the refresh nor the feed.
    virtual void setShown(bool shown) = 0;
    // The identifier of the last loaded index.
    virtual std::optional<QString> indexId() const = 0;
};
