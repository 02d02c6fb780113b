/*
 * Pins each chart period to its integer and its English tab title, converting in both directions,
 * so reordering the periods or rewording a tab fails here.
 */
#include "Library/Constants/Chart.h"

#include <gtest/gtest.h>

namespace {

using K::Chart::Period;

TEST(ChartPeriod, RawValuesAndFixedEnglishTabTitles)
{
    const std::tuple<int, Period, const char*> cases[] = {
        { 0, Period::intraday, "Intraday" },  { 1, Period::oneMonth, "1 Month" },
        { 2, Period::twoMonths, "2 Months" }, { 3, Period::threeMonths, "3 Months" },
        { 4, Period::sixMonths, "6 Months" }, { 5, Period::year, "1 Year" },
    };
    for (const auto& [raw, period, title] : cases) {
        EXPECT_EQ(K::Chart::periodFromRawValue(raw), period) << raw;
        EXPECT_EQ(K::Chart::rawValue(period), raw);
        EXPECT_EQ(K::Chart::tabTitle(period).toStdString(), title);
    }
    // The values just outside 0 to 5 give an empty optional instead of the nearest period.
    EXPECT_EQ(K::Chart::periodFromRawValue(6), std::nullopt);
    EXPECT_EQ(K::Chart::periodFromRawValue(-1), std::nullopt);
}

} // namespace
