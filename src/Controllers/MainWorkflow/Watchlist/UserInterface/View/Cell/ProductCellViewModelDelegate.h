#pragma once

// What a watchlist row's view model points back to: the data source that owns the row. The view
// model never calls it; the row's swipe actions reach the data source through it.
class ProductCellViewModelDelegate
{
public:
    virtual ~ProductCellViewModelDelegate() = default;
};
