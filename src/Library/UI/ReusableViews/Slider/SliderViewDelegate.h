#pragma once

// What a slider view tells its owner.
class SliderViewDelegate
{
public:
    virtual ~SliderViewDelegate() = default;

    // After every refresh: the lower and upper values adjusted by the formatter's value formatter.
    virtual void sliderViewValuesChanged(double min, double max) = 0;
    // A thumb has just been grabbed.
    virtual void sliderViewTouchDown() = 0;
};
