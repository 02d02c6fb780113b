/*
 * Pins the exact texts NumberText gives for doubles and shows that the locale has no say in them.
 * Two tables pair inputs with texts, and expectAllCases() runs through both, once in the locale as
 * it stands and once while a GermanLocale is alive. A row added to a table is therefore checked in
 * both tests.
 */
#include "Platform/Core/NumberText.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* expected;
};

// Ties go away from zero: 2.5 gives "3", where printf's rounding to even would give "2". The
// number of decimals is held between 0 and 17, so -1 and the smallest int count as 0, and 18 or
// more as 17.
const std::vector<FixedCase> kFixedCases {
    { 2.5, 0, "3" },
    { -2.5, 0, "-3" },
    { 0.125, 2, "0.13" },
    { -0.125, 2, "-0.13" },
    { 1.005, 2, "1.00" }, // 1.005 * 100 is 100.4999... in double precision
    { 99.999, 2, "100.00" },
    { 0.0, 2, "0.00" },
    { 2.5, 2, "2.50" },
    { -0.004, 2, "-0.00" }, // rounds to a negative zero and keeps its sign
    { -0.0, 2, "-0.00" },
    { 11234.5, 2, "11234.50" }, // no grouping
    { 1234567.891, 3, "1234567.891" },
    { 12.34, -1, "12" },
    { 0.5, 0, "1" },
    { 1e22, 2, "10000000000000000000000.00" },
    // No more decimals than a double carries, whatever count a caller hands over.
    { 1.5, 17, "1.50000000000000000" },
    { 1.5, 18, "1.50000000000000000" },
    { 1.5, 1000, "1.50000000000000000" },
    { 1.5, 1000000, "1.50000000000000000" },
    { 1.5, std::numeric_limits<int>::max(), "1.50000000000000000" },
    { -1.5, std::numeric_limits<int>::min(), "-2" },
};

struct ShortestCase {
    double value;
    const char* expected;
};

// Whole numbers keep a ".0", and small ones turn to an exponent below 0.0001: 0.00001 becomes
// "1e-05", with two exponent digits. 2^53 is still written out in full.
const std::vector<ShortestCase> kShortestCases {
    { 100.0, "100.0" },
    { 12.5, "12.5" },
    { 0.25, "0.25" },
    { 0.0, "0.0" },
    { -0.0, "-0.0" },
    { 4.0, "4.0" },
    { 0.1, "0.1" },
    { 1700000000.25, "1700000000.25" },
    { 100000.0, "100000.0" },
    { -3.75, "-3.75" },
    { 0.0001, "0.0001" },
    { 0.00001, "1e-05" },
    { -0.000012, "-1.2e-05" },
    { 1e300, "1e+300" },
    { 9007199254740992.0, "9007199254740992.0" },
    { std::numeric_limits<double>::infinity(), "inf" },
    { -std::numeric_limits<double>::infinity(), "-inf" },
    { std::nan(""), "nan" },
};

void expectAllCases()
{
    for (const FixedCase& c : kFixedCases) {
        EXPECT_EQ(NumberText::fixed(c.value, c.decimals).toStdString(), c.expected)
            << "fixed(" << c.value << ", " << c.decimals << ")";
    }
    for (const ShortestCase& c : kShortestCases) {
        EXPECT_EQ(NumberText::shortest(c.value).toStdString(), c.expected) << "shortest(" << c.value << ")";
    }
}

} // namespace

TEST(NumberText, FixedAndShortestTextsUnderTheCLocale)
{
    expectAllCases();
}

TEST(NumberText, TextsAreTheSameUnderAGermanLocale)
{
    GermanLocale german;
    // Fails instead of skipping, so that a machine without the locale cannot pass unnoticed.
    ASSERT_TRUE(german.active())
        << "The locale de_DE.UTF-8 is not installed, so this test cannot show that number texts ignore the "
           "locale. Generate it (scripts/install-deps does: locale-gen de_DE.UTF-8).";
    // Prove the switch took: the C library and Qt now write a decimal comma.
    char probe[16];
    // The C library and Qt keep separate locales, so both are probed: a text built on either one
    // could pick up the comma.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");
    ASSERT_EQ(QLocale().toString(1.5, 'f', 1), QStringLiteral("1,5"));
    expectAllCases();
}
