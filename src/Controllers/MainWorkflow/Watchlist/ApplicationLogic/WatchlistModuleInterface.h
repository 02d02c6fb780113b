#pragma once

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistSection.h"
#include "Library/BaseModule/BaseModuleInterface.h"

#include <QString>

// The watchlist's presenter as its view controller sees it. viewDidSetup loads the watchlist with
// the loading indicator.
class WatchlistModuleInterface : public BaseModuleInterface
{
public:
    // Loads the watchlist again, without the loading indicator.
    virtual void reloadWatchlist() = 0;
    // The search field took focus: the search table shows and the product list loads.
    virtual void searchDidBegin() = 0;
    virtual void searchTextDidChange(const QString& text) = 0;
    // Back to the watchlist table, whose live prices start again.
    virtual void closeSearch() = 0;
    // The confirmed deletion.
    virtual void deleteItem(const QString& id) = 0;
    // A tapped row of either table: its section (the product kind) and its product's identifier.
    virtual void openDetails(WatchlistSection section, const QString& id) = 0;
};
