#pragma once

#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"

#include <QString>

#include <optional>

// The warrants list as its opener sets it up, before it shows the list.
class WarrantsModuleInput
{
public:
    virtual ~WarrantsModuleInput() = default;

    // The list's kind, given to its interactor and its data source; empty after building.
    virtual std::optional<K::Warrants::ModuleType> moduleType() const = 0;
    virtual void setModuleType(K::Warrants::ModuleType type) = 0;
    // The product whose warrants the list shows (productWarrants); empty after building.
    virtual std::optional<QString> productId() const = 0;
    virtual void setProductId(const QString& productId) = 0;
    // The list's filter, the product id kept; in the topWarrants mode the list does not reload by
    // itself. Empty after building.
    virtual std::optional<FilterDomainModel> filter() const = 0;
    virtual void applyFilter(const FilterDomainModel& filter) = 0;
};
