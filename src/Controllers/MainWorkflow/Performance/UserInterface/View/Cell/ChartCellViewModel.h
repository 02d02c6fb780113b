#pragma once

#include "Library/BusinessLogic/Models/Markets/ChartDataDomainModel.h"
#include "Library/Constants/Performance.h"
#include "Library/UI/ReusableViews/Chart/LineChartData.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <memory>
#include <optional>

class ChartCellViewModelDelegate;
class ChartUpdateDelegate;

// The chart row of the performance page: the series it shows and the product whose tabs it
// offers. The page's data source keeps one for its whole life. Main thread only.
class ChartCellViewModel : public ui::BaseViewModel<ChartDataDomainModel>
{
public:
    explicit ChartCellViewModel(ChartDataDomainModel series);

    // Tab and expand taps go there (held weakly).
    std::weak_ptr<ChartCellViewModelDelegate> delegate;
    // The cell that shows this view model: set by the cell when it binds it, cleared when the cell
    // binds another one or goes.
    ChartUpdateDelegate* updateDelegate = nullptr;
    std::optional<K::Performance::ModuleType> moduleType;

    // Replaces the series; each replacement counts as a new revision.
    void setItem(ChartDataDomainModel series);
    // Counts the replacements of the series, so that a cell draws a series once.
    quint64 revision() const { return revision_; }

    // The line the chart draws (performanceChartData).
    LineChartData chartData() const;

private:
    quint64 revision_ = 0;
};
