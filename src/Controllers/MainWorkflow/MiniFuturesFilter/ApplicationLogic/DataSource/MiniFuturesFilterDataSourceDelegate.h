#pragma once

#include "Library/BusinessLogic/Models/Warrants/ProductFilterModel.h"

#include <optional>

// What the mini-futures filter's rows ask of the presenter.
class MiniFuturesFilterDataSourceDelegate
{
public:
    virtual ~MiniFuturesFilterDataSourceDelegate() = default;

    // The "Show Results" row: apply the filter and close.
    virtual void showResults() = 0;
    // The "All mini futures" row: open the list of every mini-future.
    virtual void showAllMiniFutures() = 0;
    // The underlying committed in the search row, or none.
    virtual void productSelected(const std::optional<ProductFilterModel>& product) = 0;
};
