/*
 * Clamps the decimal count once, at construction, so text() can pass it on unchecked: -2 becomes
 * 0.
 */
#include "Library/UI/ReusableViews/Chart/ValueFormatter.h"

#include "Library/Extensions/NumberFormatting.h"

#include <algorithm>

ValueFormatter::ValueFormatter(int precision)
    : precision_(std::max(0, precision))
{
}

QString ValueFormatter::text(double value) const
{
    return formatDecimal(value, precision_);
}
