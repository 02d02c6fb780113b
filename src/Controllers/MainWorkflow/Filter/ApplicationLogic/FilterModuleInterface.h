#pragma once

#include "Controllers/MainWorkflow/Warrants/WarrantsModuleType.h"
#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BusinessLogic/Models/Warrants/FilterDomainModel.h"

#include <memory>
#include <optional>

class FilterModuleDelegate;

// The warrants filter's presenter as its view controller and its opener see it. viewDidSetup
// loads the ranges; backSelected closes the filter without handing anything over.
class FilterModuleInterface : public BaseModuleInterface
{
public:
    // Set once, before the view loads: the delegate (held weakly), the list's filter and the
    // list's kind (the warrants of one product give the filter of one underlying; the other
    // kinds, and none, the general filter).
    virtual void configure(std::weak_ptr<FilterModuleDelegate> moduleDelegate,
                           const std::optional<FilterDomainModel>& filter,
                           std::optional<K::Warrants::ModuleType> moduleType)
        = 0;
    // Hands the rows' filter to the delegate (when there is one) and closes.
    virtual void showResults() = 0;
};
