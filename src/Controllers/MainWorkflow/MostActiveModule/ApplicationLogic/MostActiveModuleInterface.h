#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BaseModule/VCStateHandler.h"

#include <QString>

// The most-traded warrants' presenter as its view controller sees it.
class MostActiveModuleInterface : public BaseModuleInterface, public VCStateHandler
{
public:
    // A row was tapped: the warrant's details open.
    virtual void didSelectWarrant(const QString& id) = 0;
};
