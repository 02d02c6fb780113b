#pragma once

#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"

#include <QString>

#include <optional>

// The warrants list's loading as its presenter and builders use it.
class WarrantsInteractorInput
{
public:
    virtual ~WarrantsInteractorInput() = default;

    // Asks for the next page when one is due and none is under way.
    virtual void loadWarrants() = 0;
    // Makes the filter (or none) the one in force and starts again from the first page; on a
    // top-warrants or unset list it only keeps the filter.
    virtual void applyFilter(const std::optional<FilterDomainModel>& filter) = 0;

    // Set by the list's builder before the list loads; never changed by the loading itself.
    virtual void setModuleType(std::optional<K::Warrants::ModuleType> type) = 0;
    virtual void setProductId(std::optional<QString> productId) = 0;

    virtual std::optional<K::Warrants::ModuleType> moduleType() const = 0;
    virtual std::optional<QString> productId() const = 0;
    virtual const std::optional<FilterDomainModel>& filterModel() const = 0;
};
