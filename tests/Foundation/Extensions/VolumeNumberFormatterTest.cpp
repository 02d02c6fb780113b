#include "Library/Extensions/NumberFormatting.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>

namespace {

TEST(VolumeNumberFormatter, GroupsWholeNumbersWithApostrophes)
{
    const std::pair<double, const char*> cases[] = {
        { 0, "0" },
        { 999, "999" },
        { 1000, "1'000" },
        { 1234567, "1'234'567" },
        { -1234567, "-1'234'567" },
        // Beyond 2^24, where a 32-bit float would already have changed the last digits.
        { 16777217, "16'777'217" },
        { 123456789, "123'456'789" },
        { 1e15, "1'000'000'000'000'000" },
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(volumeNumberFormatter(value), QLatin1String(expected)) << value;
    }
}

TEST(VolumeNumberFormatter, RoundsFractionsHalfToEven)
{
    const std::pair<double, const char*> cases[] = {
        { 0.5, "0" },   { 1.5, "2" },         { 2.5, "2" },         { 3.5, "4" },
        { -2.5, "-2" }, { 1234.49, "1'234" }, { 1234.51, "1'235" },
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(volumeNumberFormatter(value), QLatin1String(expected)) << value;
    }
}

TEST(VolumeNumberFormatter, IgnoresTheProcessLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(volumeNumberFormatter(1234567.5), QStringLiteral("1'234'568"));
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(previous);
}

} // namespace
