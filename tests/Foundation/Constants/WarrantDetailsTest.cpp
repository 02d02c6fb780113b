/*
 * Walks one table that ties each warrant parameter kind to its numeric value and its English
 * title. The row's index is the expected value of the enumerator, so the table checks order and
 * text in the same loop. Moving a row or an enumerator alone makes the two disagree from that
 * position on.
 */
#include "Library/Constants/WarrantDetails.h"

#include <gtest/gtest.h>

namespace {

using K::WarrantDetails::ParameterType;

// The English texts of the shipped table, one per kind, in the enumeration's order.
TEST(WarrantDetailsParameterType, EveryKindHasItsTitle)
{
    // Titles are not unique: closing at index 5 and performanceClosing at index 19 both read
    // "Closing", so a title cannot serve to find its kind again.
    const std::pair<ParameterType, const char*> cases[] = {
        { ParameterType::valor, "Valor" },
        { ParameterType::strike, "Strike" },
        { ParameterType::knockOutLevel, "Knock-out level" },
        { ParameterType::expiry, "Expiry" },
        { ParameterType::extendedTradingHours, "Extended Trading Hours SIX" },
        { ParameterType::closing, "Closing" },
        { ParameterType::ratio, "Ratio" },
        { ParameterType::volatility, "Volatility" },
        { ParameterType::delta, "Delta" },
        { ParameterType::currency, "Currency" },
        { ParameterType::leverage, "Leverage" },
        { ParameterType::gearing, "Gearing" },
        { ParameterType::barrierLevel, "Cap" },
        { ParameterType::barrierUpperLevel, "Floor" },
        { ParameterType::eventsInRange, "Days within range" },
        { ParameterType::tradingDaysToMaturity, "Trading days to maturity" },
        { ParameterType::paymentCapLevel, "Max payout" },
        { ParameterType::paymentAmount, "Daily payment" },
        { ParameterType::performanceOpening, "Opening" },
        { ParameterType::performanceClosing, "Closing" },
        { ParameterType::performanceHighLow, "High/Low intraday" },
        { ParameterType::performanceTopQX, "Top QX-Warrant" },
        { ParameterType::averagePriceFor50days, "50-day moving average" },
        { ParameterType::averagePriceFor100days, "100-day moving average" },
        { ParameterType::averagePriceFor200days, "200-day moving average" },
        { ParameterType::financingLevel, "Financing level" },
        { ParameterType::stopLossLevel, "Stop-loss-level" },
        { ParameterType::distanceToStopLossLevel, "Distance to stop-loss-level" },
    };
    // A new kind needs its row at the matching position and this count raised with it.
    ASSERT_EQ(std::size(cases), 28u);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // For example, averagePriceFor50days stands in row 22 and so must have the value 22;
        // inserting a kind before it shifts it and all later ones.
        EXPECT_EQ(static_cast<std::size_t>(cases[i].first), i);
        EXPECT_EQ(K::WarrantDetails::title(cases[i].first), QLatin1String(cases[i].second)) << i;
    }
}

} // namespace
