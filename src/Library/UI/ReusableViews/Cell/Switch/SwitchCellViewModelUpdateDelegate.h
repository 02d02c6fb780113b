#pragma once

class SwitchCellViewModel;

// The cell that shows a switch row's view model: told when the view model changed.
class SwitchCellViewModelUpdateDelegate
{
public:
    virtual ~SwitchCellViewModelUpdateDelegate() = default;
    virtual void switchCellViewModelDidUpdate(SwitchCellViewModel& model) = 0;
};
