/*
 * Builds the application's set of date formats out of short Latin-1 texts. Two helpers choose
 * whether DateFormatter takes the text as given or as a skeleton to look up. Constructing the set
 * only stores each text with its zone; a formatter works out its pattern when it is first used.
 */
#include "Library/Extensions/DateFormatters.h"

namespace {

using Kind = DateFormatter::Kind;

DateFormatter pattern(const char* format, const QTimeZone& zone)
{
    return DateFormatter(Kind::pattern, QString::fromLatin1(format), zone);
}

DateFormatter skeleton(const char* format, const QTimeZone& zone)
{
    return DateFormatter(Kind::skeleton, QString::fromLatin1(format), zone);
}

} // namespace

const DateFormatters& DateFormatters::shared()
{
    // The device zone is read at the first call and then kept, so a later change of the system
    // zone does not reach this set.
    static const DateFormatters formatters(QTimeZone::systemTimeZone());
    return formatters;
}

QTimeZone DateFormatters::centralEuropeanZone(const QTimeZone& fallback)
{
    // An invalid zone means the system's time zone data lacks this id; the caller's zone then
    // stands in.
    const QTimeZone zone(QByteArrayLiteral("Europe/Zurich"));
    return zone.isValid() ? zone : fallback;
}

DateFormatters::DateFormatters(const QTimeZone& deviceZone)
    : monthDayYear(skeleton("MMMdyyyy", deviceZone))
    , monthDay(skeleton("MMMd", deviceZone))
    , hourMinute(skeleton("HH:mm", deviceZone))
    , hourMinuteUTC(skeleton("HH:mm", QTimeZone::utc()))
    , dateTime(pattern("dd/MM/yyyy, HH:mm", deviceZone))
    , dateTimeDotted(pattern("dd.MM.yyyy, HH:mm", deviceZone))
    , dateTimeCEST(pattern("dd MMM yyyy, HH:mm", centralEuropeanZone(deviceZone)))
    , shortDate(pattern("dd/MM/yy", deviceZone))
    , shortDateUTC(pattern("dd/MM/yy", QTimeZone::utc()))
    , isoDateTime(skeleton("yyyy-MM-dd'T'HH:mm:ss", deviceZone))
    , isoDate(skeleton("yyyy-MM-dd", deviceZone))
    , monthYear(skeleton("MMMy", deviceZone))
    , day(pattern("d", deviceZone))
    , month(pattern("MMM", deviceZone))
{
}
