#pragma once

class AlertSwitchCellViewModel;

// Told after an alert criterion's switch changed the view model's state.
class AlertSwitchCellViewModelDelegate
{
public:
    virtual ~AlertSwitchCellViewModelDelegate() = default;
    virtual void alertSwitchDidToggle(AlertSwitchCellViewModel& model) = 0;
};
