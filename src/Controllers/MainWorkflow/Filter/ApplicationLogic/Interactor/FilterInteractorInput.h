#pragma once

#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/ProductFilterModel.h"
#include "Library/Constants/Filter.h"

#include <optional>

// What the warrants filter's presenter asks of its interactor.
class FilterInteractorInput
{
public:
    virtual ~FilterInteractorInput() = default;

    // The ranges of the chosen underlying (all warrants without one), with the searchable
    // underlyings on the first successful load; the result goes to the output.
    virtual void loadFilterData() = 0;
    // An underlying makes the filter hold only it and reloads (also when it is the one already
    // chosen); none empties a filter that had an underlying and reloads, else does nothing.
    virtual void selectProduct(const std::optional<ProductFilterModel>& product) = 0;

    virtual const std::optional<FilterDomainModel>& filterModel() const = 0;
    virtual void setFilterModel(std::optional<FilterDomainModel> filter) = 0;
    virtual std::optional<K::Filter::ModuleType> moduleType() const = 0;
    virtual void setModuleType(std::optional<K::Filter::ModuleType> type) = 0;
};
