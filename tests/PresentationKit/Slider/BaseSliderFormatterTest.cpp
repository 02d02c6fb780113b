/*
 * Checks how slider values become text for the labels and the tips over the thumbs. The text is
 * the value formatter's output, a blank, and then a postfix chosen by whether a label or a tip is
 * asked for. Without a postfix the blank remains.
 */
#include "Library/UI/ReusableViews/Slider/BaseSliderFormatter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using VT = K::ValueFormatter::ValueType;

} // namespace

TEST(BaseSliderFormatter, DefaultWritesTwoDecimalsAndABlank)
{
    const BaseSliderFormatter formatter;
    EXPECT_EQ(formatter.type, RangeSlider::SliderType::default_());
    EXPECT_TRUE(formatter.tipsEnabled);
    EXPECT_EQ(formatter.thumbsType, RangeSlider::ThumbsType::both);
    EXPECT_FALSE(formatter.drawButtonsForSelectedValues);
    for (VT type : { VT::lower, VT::upper, VT::lowerTip, VT::upperTip }) {
        EXPECT_EQ(formatter.formattedValue(2.5, type), QStringLiteral("2.50 "));
    }
}

TEST(BaseSliderFormatter, PostfixesGetTheRawValue)
{
    std::vector<double> tipsAsked;
    BaseSliderFormatter formatter;
    // Counts the range backwards, so on 1 to 30 the value 1 is written as 30. The postfix still
    // receives 1, the value before that conversion.
    formatter.valueFormatter = K::ValueFormatter::descendingDays(1, 30);
    formatter.tipsPostfix = [&](double value) {
        tipsAsked.push_back(value);
        return QStringLiteral("days");
    };
    EXPECT_EQ(formatter.formattedValue(1, VT::upperTip), QStringLiteral("30 days"));
    EXPECT_EQ(tipsAsked, std::vector<double> { 1 });
    // No labels postfix: the empty lower label becomes one blank.
    EXPECT_EQ(formatter.formattedValue(1, VT::lower), QStringLiteral(" "));

    // A labels postfix serves the lower and upper label but not the tips, so the lower tip below
    // keeps just its blank.
    BaseSliderFormatter labelled;
    labelled.labelsPostfix = [](double value) { return QStringLiteral("x%1").arg(value); };
    EXPECT_EQ(labelled.formattedValue(2, VT::lower), QStringLiteral("2.00 x2"));
    EXPECT_EQ(labelled.formattedValue(3, VT::upper), QStringLiteral("3.00 x3"));
    EXPECT_EQ(labelled.formattedValue(2, VT::lowerTip), QStringLiteral("2.00 "));
}
