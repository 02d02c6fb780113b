#pragma once

// Told when the button of a button row is tapped (after the button accepted the tap).
class ButtonCellViewModelDelegate
{
public:
    virtual ~ButtonCellViewModelDelegate() = default;
    virtual void buttonCellDidTap() = 0;
};
