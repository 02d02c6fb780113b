#pragma once

#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCellViewModelDelegate.h"

// What the performance page's data source asks of its presenter. The chart row's taps reach the
// same object.
class PerformanceDataSourceDelegate : public ChartCellViewModelDelegate
{
public:
    // Reload the whole table (the rows' view models changed in place).
    virtual void reloadData() = 0;
};
