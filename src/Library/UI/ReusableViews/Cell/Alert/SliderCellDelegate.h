#pragma once

// Told by a slider cell when its switch changes.
class SliderCellDelegate
{
public:
    virtual ~SliderCellDelegate() = default;
    virtual void sliderCellDidChange(bool selected) = 0;
};
