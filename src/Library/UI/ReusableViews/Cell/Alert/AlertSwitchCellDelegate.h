#pragma once

// Told by an alert switch row when the user turned its switch, with the new state.
class AlertSwitchCellDelegate
{
public:
    virtual ~AlertSwitchCellDelegate() = default;
    virtual void alertSwitchCellDidToggle(bool enabled) = 0;
};
