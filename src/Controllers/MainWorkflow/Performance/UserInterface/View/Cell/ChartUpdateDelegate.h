#pragma once

#include "Library/Constants/Chart.h"

#include <memory>

class ChartCellViewModel;

// The chart cell that shows a chart view model, as the view model knows it.
class ChartUpdateDelegate
{
public:
    virtual ~ChartUpdateDelegate() = default;

    // The view model the cell shows, if it still exists.
    virtual std::shared_ptr<ChartCellViewModel> chartViewModel() const = 0;
    // Binds the view model again (the series or the module type changed).
    virtual void update(const std::shared_ptr<ChartCellViewModel>& viewModel) = 0;
    // Selects a period on the cell's chart as a tab tap would: another period than the selected
    // one reports its choice (and so loads it); the period is then drawn as selected.
    virtual void selectPeriod(K::Chart::Period period) = 0;
};
