#pragma once

#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreControllerDelegate.h"
#include "Library/BaseModule/BaseModuleInterface.h"

// The menu's presenter, as its view controller and its table controller see it.
class MoreModuleInterface : public BaseModuleInterface, public MoreControllerDelegate
{
public:
    // The access code of the hidden prompt was right: the log screen opens.
    virtual void openLogs() = 0;
};
