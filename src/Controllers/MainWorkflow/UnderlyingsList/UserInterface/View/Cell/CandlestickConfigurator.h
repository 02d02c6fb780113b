#pragma once

#include "CandlestickConfigurationModel.h"

#include <utility>

// Places the values of one candlestick on the list's axis: a value becomes a horizontal offset
// from the start of the drawing area, which is `width` wide. Zero sits where the axis shows it:
// in the middle when the bounds lie on both sides of it, at the left edge when the lower bound is
// 0 or above, at the right edge when the upper bound is 0 or below (a bound beyond zero counts as
// 0, as the grid and the labels show it). Each side of zero is scaled by its own bound; values
// beyond the bounds fall outside the drawing area.
class CandlestickConfigurator
{
public:
    using Limit = std::pair<double, double>; // min, max

    CandlestickConfigurator(const CandlestickConfigurationModel& configurationModel, double width, Limit limit);

    const CandlestickConfigurationModel& configurationModel() const { return configurationModel_; }
    double width() const { return width_; }

    double xPosition(double width, double value) const;
    double xPosition(double value) const { return xPosition(width_, value); }

private:
    CandlestickConfigurationModel configurationModel_;
    double width_;
    Limit limit_;
};
