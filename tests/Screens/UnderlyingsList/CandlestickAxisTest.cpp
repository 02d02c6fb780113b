/*
 * Checks the arithmetic behind the candlestick axis without building any widget. The first table
 * takes a list of values through the chain a list uses: lower and upper bound, then the five axis
 * values and the line type derived from those bounds. The second takes given bounds and checks
 * where single values land on a drawing width. Both name each row in the trace, so a failure tells
 * which case it belongs to.
 */
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickConfigurator.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickRangeCalculationService.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using LinesType = CandlestickView::LinesType;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(CandlestickAxis, BoundsAxisValuesAndLineTypeOfAList)
{
    const struct {
        const char* name;
        std::vector<double> values;
        double min;
        double max;
        std::vector<double> axis;
        LinesType type;
    } cases[] = {
        { "both sides of zero", { 1.2, -0.7, 2.3 }, -1, 3, { -1, -0.5, 0, 1.5, 3 }, LinesType::center },
        { "rises only", { 0.2, 1.4 }, 0, 2, { 0, 0.5, 1, 1.5, 2 }, LinesType::positive },
        { "falls only", { -3.6, -0.1 }, -4, 0, { -4, -3, -2, -1, 0 }, LinesType::negative },
        { "empty list", {}, -2, 2, { -2, -1, 0, 1, 2 }, LinesType::center },
        { "whole numbers stay", { -2, 5 }, -2, 5, { -2, -1, 0, 2.5, 5 }, LinesType::center },
        { "a negative bound moves away from zero", { -1.5, 0.5 }, -2, 1, { -2, -1, 0, 0.5, 1 }, LinesType::center },
        { "all unchanged", { 0, 0 }, 0, 0, { 0, 0, 0, 0, 0 }, LinesType::center },
        { "all above 2: lower bound above 0", { 2.7, 5.5 }, 1, 6, { 0, 1.5, 3, 4.5, 6 }, LinesType::positive },
        { "all below -2: upper bound below 0", { -5.5, -2.7 }, -6, -1, { -6, -4.5, -3, -1.5, 0 }, LinesType::negative },
        { "values that are not finite are left out",
          { kNaN, 0.5, -kInfinity, kInfinity },
          0,
          1,
          { 0, 0.25, 0.5, 0.75, 1 },
          LinesType::positive },
        { "none finite: as empty", { kNaN, kInfinity }, -2, 2, { -2, -1, 0, 1, 2 }, LinesType::center },
        { "beyond the 64-bit range",
          { -1e300, 3e19 },
          -1e300,
          3e19,
          { -1e300, -5e299, 0, 1.5e19, 3e19 },
          LinesType::center },
    };
    const CandlestickRangeCalculationService service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Bounds are whole numbers that move outwards: 1.2, -0.7 and 2.3 give -1 and 3. Values
        // that are not finite do not count, and with none left the bounds are -2 and 2.
        const double min = service.lowerBound(c.values);
        const double max = service.upperBound(c.values);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, c.max);
        // A bound of zero is a plain zero, so that its label reads "0%".
        EXPECT_FALSE(std::signbit(min) && min == 0);
        // Minus zero equals zero under EXPECT_EQ, so the sign needs a check of its own. Rounding
        // -0.1 up, for example, can yield it.
        EXPECT_FALSE(std::signbit(max) && max == 0);
        // With zero between the bounds each side is halved by itself, so -1 and 3 give -0.5 and
        // 1.5. With both bounds on one side the axis still starts or ends at 0: 1 and 6 give steps
        // of 1.5 from 0 to 6.
        EXPECT_EQ(service.axisValues(min, max), c.axis);
        EXPECT_EQ(CandlestickView::lineType(min, max), c.type);
    }
}

TEST(CandlestickAxis, PositionsOnTheDrawingWidth)
{
    const double w = 190;
    const struct {
        const char* name;
        double min;
        double max;
        std::vector<std::pair<double, double>> positions; // value, offset
    } cases[] = {
        { "zero in the middle, each side by its own bound",
          -1,
          3,
          { { -1, 0 }, { -0.5, 47.5 }, { 0, 95 }, { 1.5, 142.5 }, { 3, 190 }, { 6, 285 }, { -2, -95 } } },
        { "zero at the left", 0, 2, { { 0, 0 }, { 1, 95 }, { 2, 190 }, { 3, 285 }, { -1, -95 } } },
        { "zero at the right", -4, 0, { { -4, 0 }, { -1, 142.5 }, { 0, 190 }, { 1, 237.5 }, { -8, -190 } } },
        { "both bounds zero", 0, 0, { { 0, 95 }, { 5, 95 }, { -5, 95 } } },
        { "lower bound above zero: zero at the left", 1, 3, { { 0, 0 }, { 1.5, 95 }, { 3, 190 } } },
        { "upper bound below zero: zero at the right", -3, -1, { { -3, 0 }, { -1.5, 95 }, { 0, 190 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero stays on the axis, and each side is scaled by its own bound: for -1 and 3, the
        // value 1.5 lies at 95 + 95 * 1.5 / 3 = 142.5. Values beyond a bound are not clamped, so 6
        // lands at 285. Two zero bounds leave nothing to divide by, and every value goes to the
        // middle.
        const CandlestickConfigurator configurator({}, w, { c.min, c.max });
        for (const auto& [value, offset] : c.positions) {
            EXPECT_DOUBLE_EQ(configurator.xPosition(value), offset) << value;
        }
    }
}

} // namespace
