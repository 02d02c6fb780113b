/*
 * Keeps one pair of day formats for the process in a function-local static, which C++ initialises
 * once even when first calls run concurrently; the free functions hand out references into that
 * pair, not copies.
 */
#include "Library/Extensions/DayMonthYearFormatters.h"

const DayMonthYearFormatters& DayMonthYearFormatters::shared()
{
    static const DayMonthYearFormatters formatters(QTimeZone::systemTimeZone());
    return formatters;
}

DayMonthYearFormatters::DayMonthYearFormatters(const QTimeZone& deviceZone)
    : local(DateFormatter::Kind::pattern, QStringLiteral("dd/MM/yyyy"), deviceZone)
    , utc(DateFormatter::Kind::pattern, QStringLiteral("dd/MM/yyyy"), QTimeZone::utc())
{
}

const DateFormatter& dayMonthYear()
{
    return DayMonthYearFormatters::shared().local;
}

const DateFormatter& dayMonthYearUTC()
{
    return DayMonthYearFormatters::shared().utc;
}
