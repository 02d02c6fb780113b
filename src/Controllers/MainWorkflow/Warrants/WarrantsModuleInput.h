#pragma once

#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"

#include <optional>

// The warrants list as its opener sets it up, before it shows the list.
class WarrantsModuleInput
{
public:
    virtual ~WarrantsModuleInput() = default;

    // The list's kind, given to its interactor and its data source; empty after building.
    virtual std::optional<K::Warrants::ModuleType> moduleType() const = 0;
    virtual void setModuleType(K::Warrants::ModuleType type) = 0;
};
