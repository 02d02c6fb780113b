#pragma once

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleType.h"
#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFuturesFilterDomainModel.h"

#include <memory>
#include <optional>

class MiniFuturesFilterModuleDelegate;

// The mini-futures filter's presenter as its view controller and its opener see it. viewDidSetup
// loads the ranges; backSelected closes the filter without handing anything over.
class MiniFuturesFilterModuleInterface : public BaseModuleInterface
{
public:
    // Set once, before the view loads: the delegate (held weakly), the list's filter (a copy) and
    // the list's kind (one underlying's mini-futures give the filter of one underlying, every
    // mini-future the general filter; without a kind the filter's kind stays unset).
    virtual void configure(std::weak_ptr<MiniFuturesFilterModuleDelegate> moduleDelegate,
                           const std::optional<MiniFuturesFilterDomainModel>& filter,
                           std::optional<K::MiniFutures::ModuleType> moduleType)
        = 0;
    // Hands the rows' filter to the delegate (when there is one) and closes.
    virtual void showResults() = 0;
};
