#include "Library/Extensions/SignedPercentFormatter.h"

#include <gtest/gtest.h>

TEST(SignedPercentFormatter, SignTwoDecimalsAndHalvesToEvenOnTheShortestText)
{
    struct Case {
        double percentage;
        const char* text;
    };
    const Case cases[] = {
        { 1.234, "+1.23%" },  { -0.5, "-0.50%" },  { 0.0, "+0.00%" }, // zero takes the plus form
        { 12, "+12.00%" },                                            // whole numbers keep two decimals
        { 0.125, "+0.12%" },                                          // a tie goes to the even digit
        { 0.135, "+0.14%" },  { 1.015, "+1.02%" }, // read as 1.015 (printf would read 1.01499... and give 1.01)
        { -2.675, "-2.68%" }, { 0.004, "+0.00%" }, { 123456.789, "+123456.79%" }, // no grouping
        { 0.999, "+1.00%" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(signedPercentFormatter(c.percentage), QString::fromLatin1(c.text)) << c.percentage;
    }
}
