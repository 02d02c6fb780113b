#pragma once

#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"
#include "Library/BusinessLogic/Models/Warrants/ProductFilterModel.h"
#include "Library/Constants/MiniFuturesFilter.h"

#include <optional>

// What the mini-futures filter's presenter asks of its interactor.
class MiniFuturesFilterInteractorInput
{
public:
    virtual ~MiniFuturesFilterInteractorInput() = default;

    // The ranges of the chosen underlying (all mini-futures without one), with the searchable
    // underlyings on the first successful load; the result goes to the output.
    virtual void loadFilterData() = 0;
    // An underlying makes the filter hold only it and reloads (also when it is the one already
    // chosen); none empties a filter that had an underlying and reloads, else does nothing.
    virtual void selectProduct(const std::optional<ProductFilterModel>& product) = 0;

    virtual const std::optional<MiniFuturesFilterDomainModel>& filterModel() const = 0;
    virtual void setFilterModel(std::optional<MiniFuturesFilterDomainModel> filter) = 0;
    virtual std::optional<K::MiniFuturesFilter::ModuleType> moduleType() const = 0;
    virtual void setModuleType(std::optional<K::MiniFuturesFilter::ModuleType> type) = 0;
};
