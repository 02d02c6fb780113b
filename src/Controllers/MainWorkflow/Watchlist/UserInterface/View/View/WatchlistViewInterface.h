#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

#include <functional>

class SearchItemsDataSource;
class WatchlistDataSource;

// The watchlist screen as its presenter sees it.
class WatchlistViewInterface : public BaseViewInterface
{
public:
    // Titled "Watchlist", the table on the watchlist's storage.
    virtual void displayWatchlist(WatchlistDataSource& dataSource) = 0;
    // The table on the search results' storage.
    virtual void displaySearchResults(SearchItemsDataSource& dataSource) = 0;
    // Reloads the table, unless the empty text or the dimming view shows; the first reload after
    // the screen disappeared restores its vertical offset.
    virtual void reloadData() = 0;
    // Asks whether to delete; only the delete action runs `completion`. Nothing is asked while an
    // alert is on top.
    virtual void showDeleteConfirmation(std::function<void()> completion) = 0;
    virtual void setEmptyViewHidden(bool hidden) = 0;
};
