#pragma once

#include "Controllers/MainWorkflow/Filter/FilterModuleDelegate.h"
#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BusinessLogic/Models/Warrants/WarrantDomainModel.h"

// The warrants list's presenter as its view controller and table see it; as the filter's module
// delegate it hears the filter the user applies. viewDidSetup (once, when the view loads) starts
// the first load.
class WarrantsModuleInterface : public BaseModuleInterface, public FilterModuleDelegate
{
public:
    // The table came near its end: the next page, when one is due.
    virtual void loadNextPage() = 0;
    // A row was tapped: its warrant's details page opens.
    virtual void warrantSelected(const WarrantDomainModel& warrant) = 0;
};
