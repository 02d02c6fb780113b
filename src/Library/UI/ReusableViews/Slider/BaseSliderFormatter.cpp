/*
 * Builds the text of one label or tip; the blank is added even when no postfix is set, so such a
 * text ends in a space.
 */
#include "Library/UI/ReusableViews/Slider/BaseSliderFormatter.h"

QString BaseSliderFormatter::formattedValue(double value, K::ValueFormatter::ValueType valueType) const
{
    QString text = valueFormatter.format(value, valueType) + QLatin1Char(' ');
    const bool tip = valueType == K::ValueFormatter::ValueType::lowerTip
        || valueType == K::ValueFormatter::ValueType::upperTip;
    const Postfix& postfix = tip ? tipsPostfix : labelsPostfix;
    if (postfix) {
        text += postfix(value);
    }
    return text;
}
