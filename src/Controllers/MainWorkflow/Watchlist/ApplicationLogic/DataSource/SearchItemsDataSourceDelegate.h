#pragma once

class SearchItemsDataSource;

// What the search results' data source asks of the watchlist's presenter after every refill.
class SearchItemsDataSourceDelegate
{
public:
    virtual ~SearchItemsDataSourceDelegate() = default;
    // The view shows the search table on this data source's storage.
    virtual void displaySearchResults(SearchItemsDataSource& dataSource) = 0;
    // The view reloads the search table.
    virtual void reloadData() = 0;
};
