/*
 * Converts dates to seconds since 1970, as a number or as text.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/UnixTimeText.h"

#include <cmath>

double secondsSince1970(const QDateTime& date)
{
    return static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0;
}

QString unixTimeText(const std::optional<QDateTime>& date)
{
    if (!date) {
        return QStringLiteral("0");
    }
    // 1500 ms is 1.5 seconds and gives "2".
    return QString::number(static_cast<qint64>(std::round(secondsSince1970(*date))));
}
