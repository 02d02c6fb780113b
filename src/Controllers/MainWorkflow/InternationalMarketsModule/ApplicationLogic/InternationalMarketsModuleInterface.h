#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BaseModule/VCStateHandler.h"
#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"

// The indices page's presenter as its view controller sees it.
class InternationalMarketsModuleInterface : public BaseModuleInterface, public VCStateHandler
{
public:
    // A row was tapped: an index with details opens them.
    virtual void didSelectIndex(const IndexDomainModel& index) = 0;
};
