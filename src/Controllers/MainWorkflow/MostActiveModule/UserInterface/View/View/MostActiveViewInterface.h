#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

// The Most Active tab as its presenter sees it.
class MostActiveViewInterface : public BaseViewInterface
{
public:
    // Shows (false) or hides (true) the table's empty state.
    virtual void setEmptyViewHidden(bool hidden) = 0;
    // Binds the table's rows again.
    virtual void reloadData() = 0;
};
