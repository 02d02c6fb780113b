#pragma once

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistSection.h"

#include <QString>

// What the watchlist's table driver tells its view controller.
class WatchlistControllerDelegate
{
public:
    virtual ~WatchlistControllerDelegate() = default;
    // A row of either table was tapped: its section and its product's identifier.
    virtual void openDetails(WatchlistSection section, const QString& productId) = 0;
};
