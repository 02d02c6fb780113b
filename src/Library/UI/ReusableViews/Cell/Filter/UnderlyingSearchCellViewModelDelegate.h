#pragma once

#include "Library/BusinessLogic/Models/Warrants/ProductFilterModel.h"

#include <optional>

// Hears which underlying the user committed in a filter's underlying search row: the one
// chosen, or none.
class UnderlyingSearchCellViewModelDelegate
{
public:
    virtual ~UnderlyingSearchCellViewModelDelegate() = default;

    virtual void productSelected(const std::optional<ProductFilterModel>& product) = 0;
};
