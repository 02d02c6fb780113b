#pragma once

#include <QString>

// What a watchlist row's view model points back to: the data source that owns the row. The view
// model never calls it; the row's swipe buttons reach the data source through it, with the row's
// product identifier.
class ProductCellViewModelDelegate
{
public:
    virtual ~ProductCellViewModelDelegate() = default;

    // The delete button: ask, then remove the product from the watchlist.
    virtual void deleteSelected(const QString& id) = 0;
    // The alert button: open the alert editor for the product.
    virtual void alertSelected(const QString& id) = 0;
};
