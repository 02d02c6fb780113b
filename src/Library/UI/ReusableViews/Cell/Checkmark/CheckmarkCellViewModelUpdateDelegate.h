#pragma once

class CheckmarkCellViewModel;

// The cell that shows a checkmark row's view model: whoever changes the view model's item from
// outside tells it here, so that the visible row shows the new state.
class CheckmarkCellViewModelUpdateDelegate
{
public:
    virtual ~CheckmarkCellViewModelUpdateDelegate() = default;
    virtual void checkmarkCellViewModelDidUpdate(CheckmarkCellViewModel& model) = 0;
};
