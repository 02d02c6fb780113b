#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

// The warrants list as its presenter sees it.
class WarrantsViewInterface : public BaseViewInterface
{
public:
    // The rows or the header changed.
    virtual void reloadData() = 0;
    // Shows or hides "No warrants found" over the table.
    virtual void setEmptyViewHidden(bool hidden) = 0;
};
