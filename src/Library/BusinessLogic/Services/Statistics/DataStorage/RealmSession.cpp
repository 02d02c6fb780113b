/*
 * Turns a period of activity into its upload object, with both times written by unixTimeText().
 * The record's id and parentId are not part of it.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/RealmSession.h"

#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsItemDates.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/UnixTimeText.h"

QJsonObject RealmSession::statsDictionary() const
{
    if (!StatsItemDates::areComplete(startDate, endDate)) {
        return {};
    }
    return {
        { QStringLiteral("ConnectionType"), connectionType },
        { QStringLiteral("StartTime"), unixTimeText(startDate) },
        { QStringLiteral("EndTime"), unixTimeText(endDate) },
    };
}
