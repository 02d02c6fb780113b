#pragma once

#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersControllerDelegate.h"
#include "Library/BaseModule/BaseModuleInterface.h"

// The list's presenter, as its view controller and its table controller see it.
class DisclaimersModuleInterface : public BaseModuleInterface, public DisclaimersControllerDelegate
{
};
