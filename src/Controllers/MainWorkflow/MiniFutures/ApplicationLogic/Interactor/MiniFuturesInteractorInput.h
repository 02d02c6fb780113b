#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleType.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"

#include <QString>

#include <optional>

// The mini-futures list's loading as its presenter and builders use it.
class MiniFuturesInteractorInput
{
public:
    virtual ~MiniFuturesInteractorInput() = default;

    // Asks for the next page when one is due and none is under way.
    virtual void loadMiniFutures() = 0;
    // Makes the filter (or none) the one in force and starts again from the first page, whatever
    // the module type.
    virtual void applyFilter(const std::optional<MiniFuturesFilterDomainModel>& filter) = 0;

    // Set by the list's builder before the list loads; never changed by the loading itself.
    virtual void setModuleType(std::optional<K::MiniFutures::ModuleType> type) = 0;
    virtual void setProductId(std::optional<QString> productId) = 0;

    virtual std::optional<K::MiniFutures::ModuleType> moduleType() const = 0;
    virtual std::optional<QString> productId() const = 0;
    virtual const std::optional<MiniFuturesFilterDomainModel>& filterModel() const = 0;
};
