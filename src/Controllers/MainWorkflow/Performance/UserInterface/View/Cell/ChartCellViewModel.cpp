/*
 * Holds the chart row's series, counts its replacements and converts it to a drawable line anew at
 * each call.
 */
#include "Controllers/MainWorkflow/Performance/UserInterface/View/Cell/ChartCellViewModel.h"

#include "Library/UI/ReusableViews/Chart/PerformanceChartData.h"

ChartCellViewModel::ChartCellViewModel(ChartDataDomainModel series)
    : BaseViewModel(std::move(series))
{
}

void ChartCellViewModel::setItem(ChartDataDomainModel series)
{
    item = std::move(series);
    // A series written straight to item would not be counted, and a cell that had drawn the old
    // one would skip it.
    ++revision_;
}

LineChartData ChartCellViewModel::chartData() const
{
    return performanceChartData(item);
}
