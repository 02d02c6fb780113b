#pragma once

#include "Controllers/MainWorkflow/MiniFuturesFilter/MiniFuturesFilterModuleDelegate.h"
#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BusinessLogic/Models/Warrants/MiniFutureDomainModel.h"

// The mini-futures list's presenter as its view controller and table see it; as the filter's module
// delegate it hears the filter the user applies. viewDidSetup (once, when the view loads) starts
// the first load.
class MiniFuturesModuleInterface : public BaseModuleInterface, public MiniFuturesFilterModuleDelegate
{
public:
    // The table came near its end: the next page, when one is due.
    virtual void loadNextPage() = 0;
    // A row was tapped: its mini-future's details page opens.
    virtual void miniFutureSelected(const MiniFutureDomainModel& miniFuture) = 0;
};
