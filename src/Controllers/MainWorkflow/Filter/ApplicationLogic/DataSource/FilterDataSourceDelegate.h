#pragma once

#include "Library/BusinessLogic/Models/Warrants/ProductFilterModel.h"

#include <optional>

// What the warrants filter's rows ask of the presenter.
class FilterDataSourceDelegate
{
public:
    virtual ~FilterDataSourceDelegate() = default;

    // The show-results row: apply the filter and close.
    virtual void showResults() = 0;
    // The all-warrants row: open the list of every warrant.
    virtual void showAllWarrants() = 0;
    // The underlying committed in the search row, or none.
    virtual void productSelected(const std::optional<ProductFilterModel>& product) = 0;
};
