#include "Library/UI/ReusableViews/Chart/TimeAxisFormatter.h"

#include "Library/Extensions/DateFormatter.h"

TimeAxisFormatter::TimeAxisFormatter(const DateFormatter* formatter)
    : formatter_(formatter)
{
}

QString TimeAxisFormatter::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return formatter_ ? stringForValue(*formatter_, tick) : QString();
}
