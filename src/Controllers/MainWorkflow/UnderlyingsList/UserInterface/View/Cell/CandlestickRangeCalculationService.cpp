/*
 * Derives one percent axis from the daily changes of a list. bounds() scales the changes to
 * percent and passes them to lowerBound() and upperBound(), which each pick the extreme finite
 * value and make it a whole number. axisValues() then splits such a pair of bounds into label
 * values.
 */
#include "CandlestickRangeCalculationService.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// The smallest (or largest) finite value.
template<typename Better>
std::optional<double> extreme(const std::vector<double>& values, Better better)
{
    std::optional<double> result;
    for (const double value : values) {
        // The finite test comes first, so a NaN can never become the result that later values are
        // compared with.
        if (std::isfinite(value) && (!result || better(value, *result))) {
            result = value;
        }
    }
    return result;
}

bool isWhole(double value)
{
    return std::trunc(value) == value;
}

} // namespace

double CandlestickRangeCalculationService::lowerBound(const std::vector<double>& values) const
{
    const std::optional<double> lowest = extreme(values, std::less<>());
    if (!lowest) {
        return -2;
    }
    const double value = *lowest;
    if (isWhole(value)) {
        return value + 0.0; // no negative zero
    }
    const double truncated = std::trunc(value);
    // Without this case 0.4 would give 0 - 1 = -1 and open a negative side for a list of gains.
    if (value > 0 && truncated == 0) {
        return 0;
    }
    // Truncation moves a negative value towards zero, hence the extra step: -1.4 becomes -1, then
    // -2.
    return truncated - 1;
}

double CandlestickRangeCalculationService::upperBound(const std::vector<double>& values) const
{
    const std::optional<double> highest = extreme(values, std::greater<>());
    if (!highest) {
        return 2;
    }
    const double value = *highest;
    if (isWhole(value)) {
        return value + 0.0;
    }
    const double truncated = std::trunc(value);
    // The mirror case: -0.4 truncates to negative zero, which equals 0, and the axis ends there
    // instead of at 1.
    if (value < 0 && truncated == 0) {
        return 0;
    }
    return truncated + 1;
}

std::vector<double> CandlestickRangeCalculationService::axisValues(double min, double max) const
{
    if (min >= 0) {
        return { 0, max / 4, max / 2, 3 * max / 4, max };
    }
    if (max <= 0) {
        return { min, 3 * min / 4, min / 2, min / 4, 0 };
    }
    return { min, min / 2, 0, max / 2, max };
}

std::pair<double, double>
CandlestickRangeCalculationService::bounds(const std::vector<CandlestickDomainModel>& candlesticks) const
{
    std::vector<double> changes;
    changes.reserve(candlesticks.size());
    for (const CandlestickDomainModel& candlestick : candlesticks) {
        changes.push_back(candlestick.priceChangePct * 100);
    }
    return { lowerBound(changes), upperBound(changes) };
}
