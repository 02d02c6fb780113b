#pragma once

#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"

#include <utility>
#include <vector>

// The percent axis that every candlestick of a list shares: its bounds from the list's values and
// the five values labelled on it. Bounds are whole numbers: a bound that is not one moves away
// from the values to the next whole number, except that it stops at 0 (0.4 to 1.4 gives 0 to 2).
// Values that are not finite take no part; without any, the axis runs from -2 to 2.
class CandlestickRangeCalculationService
{
public:
    double lowerBound(const std::vector<double>& values) const;
    double upperBound(const std::vector<double>& values) const;
    // Both bounds of a candle list, from its changes in percent.
    std::pair<double, double> bounds(const std::vector<CandlestickDomainModel>& candlesticks) const;

    // Five values, left to right: from 0 in quarters when min is 0 or above, to 0 in quarters when max is 0
    // or below, otherwise min, min/2, 0, max/2, max.
    std::vector<double> axisValues(double min, double max) const;
};
