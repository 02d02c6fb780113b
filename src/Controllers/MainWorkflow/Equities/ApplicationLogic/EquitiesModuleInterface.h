#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"

// The Equities tab's presenter as its view controller sees it: the set-up of the buttons and the
// pages (viewDidSetup) and the two buttons' taps.
class EquitiesModuleInterface : public BaseModuleInterface
{
public:
    virtual void toggleConcept() = 0;
    virtual void toggleSorting() = 0;
};
