#pragma once

#include "Library/Extensions/DateFormatter.h"

// The two "dd/MM/yyyy" formats screens show a day in, kept beside the shared set: built together
// once on first use, in "en_US", and never changed.
struct DayMonthYearFormatters {
    // The pair in the device's time zone (read when first used).
    static const DayMonthYearFormatters& shared();

    // The pair with the given zone as the device zone (tests use other zones).
    explicit DayMonthYearFormatters(const QTimeZone& deviceZone);

    DateFormatter local; // "dd/MM/yyyy", device zone
    DateFormatter utc;   // "dd/MM/yyyy", UTC
};

// "dd/MM/yyyy" in the device's time zone.
const DateFormatter& dayMonthYear();
// "dd/MM/yyyy" in UTC.
const DateFormatter& dayMonthYearUTC();
