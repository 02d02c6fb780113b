/*
 * Moves the axis values into the base view model's item.
 */
#include "CandlestickHeaderViewModel.h"

CandlestickHeaderViewModel::CandlestickHeaderViewModel(std::vector<double> axisValues)
    : BaseViewModel(std::move(axisValues))
{
}
