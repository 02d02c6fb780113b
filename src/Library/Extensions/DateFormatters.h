#pragma once

#include "Library/Extensions/DateFormatter.h"

// The application's date formats, built together once and never changed. All in "en_US";
// a "template" member takes the locale's best pattern for its skeleton.
struct DateFormatters {
    // The formatters in the device's time zone (read when first used).
    static const DateFormatters& shared();

    // The set with the given zone as the device zone (tests use other zones).
    explicit DateFormatters(const QTimeZone& deviceZone);

    // The zone used for "CEST" texts: the Central European region zone, summer and winter time.
    static QTimeZone centralEuropeanZone(const QTimeZone& fallback);

    DateFormatter monthDayYear;   // template "MMMdyyyy", device zone
    DateFormatter monthDay;       // template "MMMd", device zone; chart axis labels
    DateFormatter hourMinute;     // template "HH:mm", device zone; intraday chart axis labels
    DateFormatter hourMinuteUTC;  // template "HH:mm", UTC
    DateFormatter dateTime;       // "dd/MM/yyyy, HH:mm", device zone
    DateFormatter dateTimeDotted; // "dd.MM.yyyy, HH:mm", device zone
    DateFormatter dateTimeCEST;   // "dd MMM yyyy, HH:mm", central European zone
    DateFormatter shortDate;      // "dd/MM/yy", device zone
    DateFormatter shortDateUTC;   // "dd/MM/yy", UTC
    DateFormatter isoDateTime;    // template "yyyy-MM-dd'T'HH:mm:ss", device zone
    DateFormatter isoDate;        // template "yyyy-MM-dd", device zone
    DateFormatter monthYear;      // template "MMMy", device zone
    DateFormatter day;            // "d", device zone
    DateFormatter month;          // "MMM", device zone
};
