#pragma once

#include "Library/BusinessLogic/Services/Watchlist/WatchlistSearchItems.h"

#include <QString>

#include <memory>

namespace ui {
class MemoryStorage;
}
class SearchItemsDataSourceDelegate;

// The search results' rows, one section per product kind at the watchlist's fixed section
// indexes. Every refill replaces the whole storage: a kind with matches gets its rows (in the
// list's order) and the "SEARCH RESULTS:" header; an empty kind has no rows and no header; with no
// match at all the storage holds no section. Main thread only.
class SearchItemsDataSource
{
public:
    explicit SearchItemsDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    void setDelegate(std::weak_ptr<SearchItemsDataSourceDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }

    // The nine lists in the interactor's order and the text they were filtered with (empty when
    // every product is listed); then the delegate shows and reloads the table.
    void update(const WatchlistSearchItems& items, const QString& searchedText);
    bool isEmpty() const;

private:
    std::shared_ptr<ui::MemoryStorage> storage_;
    std::weak_ptr<SearchItemsDataSourceDelegate> delegate_;
};
