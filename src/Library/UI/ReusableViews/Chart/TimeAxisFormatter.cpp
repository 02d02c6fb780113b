/*
 * Writes axis positions as date text through a borrowed formatter, which may be null and isn't
 * deleted here.
 */
#include "Library/UI/ReusableViews/Chart/TimeAxisFormatter.h"

#include "Library/Extensions/DateFormatter.h"

TimeAxisFormatter::TimeAxisFormatter(const DateFormatter* formatter)
    : formatter_(formatter)
{
}

QString TimeAxisFormatter::text(double position) const
{
    return formatter_ ? stringForValue(*formatter_, position) : QString();
}
