/*
 * Builds the settings a slider row needs for each kind of criterion, starting from a default
 * BaseSliderFormatter and changing only what differs. The text helpers at the end are called from
 * the formatter's closures, which run after the building function has returned; they therefore
 * capture their numbers by value. The tip types of a value are told apart from its labels by
 * isTip, so one closure can serve both.
 */
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderFormatting.h"

#include "Library/Constants/MiniFuturesFilter.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterMaturityStep.h"
#include "Platform/Core/NumberText.h"

#include <L10n.h>

#include <cmath>

namespace {

using ValueType = K::ValueFormatter::ValueType;

bool isTip(ValueType type)
{
    return type == ValueType::lowerTip || type == ValueType::upperTip;
}

double identity(double value)
{
    return value;
}

} // namespace

BaseSliderFormatter FilterSliderFormatting::plain()
{
    return {};
}

BaseSliderFormatter FilterSliderFormatting::maturity(double min, double max)
{
    BaseSliderFormatter formatter;
    formatter.valueFormatter = K::ValueFormatter::interval(K::Filter::maturityStep(), min, max);
    return formatter;
}

BaseSliderFormatter FilterSliderFormatting::maturityEdges(double min, double max, std::weak_ptr<const void> owner)
{
    BaseSliderFormatter formatter;
    // Set before the postfix, whose closure copies this formatter to work out the same month
    // count.
    formatter.valueFormatter = K::ValueFormatter::differenceInMonths(K::Filter::maturityStep(), min, max);
    // The word follows the number of months the label shows for the raw slider value.
    formatter.labelsPostfix = [months = formatter.valueFormatter, owner](double value) {
        // The weak pointer only tests whether the owner still lives and does not prolong its life.
        if (owner.expired()) {
            return QString();
        }
        // Text that is not a number converts to 0, which gives the plural word.
        return monthText(months.format(value, ValueType::lower).toDouble());
    };
    formatter.tipsPostfix = formatter.labelsPostfix;
    return formatter;
}

BaseSliderFormatter FilterSliderFormatting::level(std::optional<double> distanceToStrikeMax, double rangeMax)
{
    BaseSliderFormatter formatter;
    if (!distanceToStrikeMax) {
        // Turning the tips off also selects the lower row height in
        // FilterSliderRowCell::rowHeight.
        formatter.tipsEnabled = false;
        return formatter;
    }
    formatter.valueFormatter = K::ValueFormatter::custom(
        identity, [distanceMax = *distanceToStrikeMax, rangeMax](double value, ValueType type) {
            return isTip(type) ? distanceTip(value, distanceMax, rangeMax) : NumberText::shortest(value);
        });
    return formatter;
}

BaseSliderFormatter FilterSliderFormatting::tradedVolume()
{
    BaseSliderFormatter formatter;
    formatter.type = RangeSlider::SliderType::segmented(K::MiniFuturesFilter::tradedVolumeSteps());
    formatter.thumbsType = RangeSlider::ThumbsType::onlyLower;
    formatter.drawButtonsForSelectedValues = true;
    formatter.selectedValuesTextFormatter = K::MiniFuturesFilter::tradedVolumeTitle;
    // The labels are empty because the steps' buttons already carry the texts; only the tip types
    // get one.
    formatter.valueFormatter = K::ValueFormatter::custom(
        identity, [](double value, ValueType type) { return isTip(type) ? tradedVolumeTip(value) : QString(); });
    return formatter;
}

QString FilterSliderFormatting::distanceTip(double value, double distanceMax, double rangeMax)
{
    // Avoids dividing by zero; an overflow or a NaN input is caught by the finiteness check after
    // the rounding.
    if (rangeMax == 0) {
        return {};
    }
    // A value of 45 with a distance maximum of 10 and a range maximum of 180 gives 2.5, which
    // rounds to 3 and reads "3%".
    double percent = std::round(value * distanceMax / rangeMax);
    if (!std::isfinite(percent)) {
        return {};
    }
    // Negative zero compares equal to 0, so a result such as -0.3, rounded to -0, loses its sign
    // here.
    if (percent == 0) {
        percent = 0; // no "-0"
    }
    return NumberText::fixed(percent, 0) + QLatin1Char('%');
}

QString FilterSliderFormatting::monthText(double value)
{
    // 0.5 and 1 take the singular, 0 and 1.5 the plural; the parentheses make toUpper apply to
    // whichever word is picked.
    return (value > 0 && value <= 1 ? L10n::filterMonthText() : L10n::filterMonthsText()).toUpper();
}

QString FilterSliderFormatting::tradedVolumeTip(double value)
{
    if (value == 0) {
        return L10n::filterTradedVolumeShowAllTitle();
    }
    return K::MiniFuturesFilter::tradedVolumeTitle(value);
}
