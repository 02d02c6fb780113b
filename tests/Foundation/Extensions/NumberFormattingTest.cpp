#include "Library/Extensions/NumberFormatting.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

TEST(NumberFormatting, FormatDecimalRoundsHalvesAwayFromZero)
{
    const std::tuple<double, int, const char*> cases[] = {
        { 2.5, 0, "3" },
        { -2.5, 0, "-3" },
        { 0.125, 2, "0.13" },
        { -0.125, 2, "-0.13" },
        { 1.005, 2, "1.00" }, // 1.005 * 100 is 100.4999... in double precision
        { 1234567.891, 2, "1234567.89" },
        { 3, 4, "3.0000" },
        { 0.5, 0, "1" },
    };
    for (const auto& [value, precision, expected] : cases) {
        EXPECT_EQ(formatDecimal(value, precision), QLatin1String(expected)) << value << " at " << precision;
    }
}

TEST(NumberFormatting, FormatNumberUsesOnlyTheDigitsNeeded)
{
    const std::pair<std::optional<double>, const char*> cases[] = {
        { std::nullopt, "0" },
        { 1.5, "1.5" },
        { 3.0, "3" },
        { -0.25, "-0.25" },
        { 1234567.125, "1234567.125" },
        { 0.1, "0.1" },
        { std::numeric_limits<double>::quiet_NaN(), "0" },
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(formatNumber(value), QLatin1String(expected));
    }
}

TEST(NumberFormatting, FormatPercent)
{
    const std::pair<std::optional<double>, const char*> cases[] = {
        { std::nullopt, "0.0%" },
        { 0.1234, "12.34%" },
        { -0.05, "-5.00%" },
        { 1.0, "100.00%" },
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(formatPercent(value), QLatin1String(expected));
    }
}

TEST(NumberFormatting, IgnoresTheProcessLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(formatDecimal(1234.5, 2), QStringLiteral("1234.50"));
    EXPECT_EQ(formatNumber(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(formatPercent(0.5), QStringLiteral("50.00%"));
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(previous);
}

} // namespace
