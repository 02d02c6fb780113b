#pragma once

#include <QString>

// What the watchlist's data source asks of the presenter: the view reloads after a refill or a
// batch of live prices, and a row's swipe buttons ask for a deletion or the alert editor.
class WatchlistDataSourceDelegate
{
public:
    virtual ~WatchlistDataSourceDelegate() = default;
    virtual void reloadData() = 0;
    // Asks first; only a confirmed deletion removes the product.
    virtual void confirmDeletion(const QString& id) = 0;
    virtual void openSetAlert(const QString& id) = 0;
};
