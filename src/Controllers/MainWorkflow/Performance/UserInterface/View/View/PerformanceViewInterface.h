#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

// The performance page as its presenter sees it.
class PerformanceViewInterface : public BaseViewInterface
{
public:
    // Binds the shown rows again from their view models. Requests made while one is pending are
    // served by it: the updates of one batch reload the table once.
    virtual void reloadData() = 0;
};
