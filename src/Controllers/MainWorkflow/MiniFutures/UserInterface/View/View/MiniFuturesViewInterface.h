#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

// The mini-futures list as its presenter sees it.
class MiniFuturesViewInterface : public BaseViewInterface
{
public:
    // The rows or the header changed.
    virtual void reloadData() = 0;
    // Shows or hides "No mini futures found" over the table.
    virtual void setEmptyViewHidden(bool hidden) = 0;
};
