#pragma once

#include "Controllers/MainWorkflow/SetAlert/SetAlertModuleDelegate.h"
#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BaseModule/VCStateHandler.h"

// The warrant details page's presenter as its view controller sees it (and, as the alert editor's
// delegate, the editor it opens). viewDidSetup shows the loading indicator and loads the warrant;
// the page's appearance starts and stops its live prices.
class WarrantDetailsModuleInterface : public BaseModuleInterface, public SetAlertModuleDelegate, public VCStateHandler
{
public:
    // The watchlist and set-alert buttons of the navigation bar, behind the login gate.
    virtual void watchlistSelected() = 0;
    virtual void setAlertSelected() = 0;
};
