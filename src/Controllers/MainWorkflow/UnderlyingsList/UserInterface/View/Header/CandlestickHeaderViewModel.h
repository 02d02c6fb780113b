#pragma once

#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCellViewModel.h"

#include "Platform/Widgets/BaseViewModelInterface.h"

#include <functional>
#include <memory>
#include <vector>

// The header of a candlestick table: the axis values labelled under the rows' candlesticks, the
// index's own candlestick row when the list has one, and what a tap on the header runs.
class CandlestickHeaderViewModel : public ui::BaseViewModel<std::vector<double>>
{
public:
    explicit CandlestickHeaderViewModel(std::vector<double> axisValues);

    std::shared_ptr<CandlestickCellViewModel> candlestickViewModel;
    std::function<void()> action;
};
