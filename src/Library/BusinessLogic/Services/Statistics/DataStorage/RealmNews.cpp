/*
 * Turns one reading of a news item into its upload object, deriving the reading length from the
 * two dates.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmNews.h"

#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsItemDates.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/UnixTimeText.h"

#include <cmath>

QJsonObject RealmNews::statsDictionary() const
{
    // Must come first, as both dates are dereferenced below.
    if (!StatsItemDates::areComplete(startDate, endDate)) {
        return {};
    }
    // From 10.25 to 15.75 the difference is 5.5, sent as 5.
    const double length = std::trunc(secondsSince1970(*endDate) - secondsSince1970(*startDate));
    return {
        { QStringLiteral("NewsId"), newsId },
        { QStringLiteral("ReadingTime"), unixTimeText(startDate) },
        { QStringLiteral("ReadingLengthSec"), static_cast<qint64>(length) },
        { QStringLiteral("SourceTypeId"), _sourceType },
    };
}
