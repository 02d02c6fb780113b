/*
 * Turns a percentage into a horizontal offset by dividing it by the bound on its own side of zero.
 */
#include "CandlestickConfigurator.h"

#include <algorithm>
#include <cmath>

CandlestickConfigurator::CandlestickConfigurator(const CandlestickConfigurationModel& configurationModel, double width,
                                                 Limit limit)
    : configurationModel_(configurationModel)
    , width_(width)
    , limit_(limit)
{
}

double CandlestickConfigurator::xPosition(double width, double value) const
{
    const double min = std::min(limit_.first, 0.0);
    const double max = std::max(limit_.second, 0.0);
    if (min != 0 && max != 0) {
        // With limits -2 to 4 and a width of 200, -1 lands at 50 and 2 at 150.
        const double bound = value > 0 ? max : std::fabs(min);
        return width / 2 + width / 2 * value / bound;
    }
    if (max != 0) {
        return value / max * width;
    }
    if (min != 0) {
        return width - value / min * width;
    }
    // Both bounds are 0 here, so there is nothing to divide by.
    return width / 2;
}
