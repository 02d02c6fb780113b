#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The whole seconds since 1970 of a date, rounded to the nearest second with halves away from
// zero, in decimal (negative before 1970); "0" for no date.
QString unixTimeText(const std::optional<QDateTime>& date);

// A date's seconds since 1970 with its fraction.
double secondsSince1970(const QDateTime& date);
