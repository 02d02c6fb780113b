/*
 * Checks the pair of day formatters, one in the device zone and one in UTC, at instants where the
 * two fall on different days. The short date of a separately built formatter set is checked beside
 * them, since it must name the same day as the local one. The last test ties the free accessor
 * functions to the shared pair.
 */
#include "Library/Extensions/DayMonthYearFormatters.h"
#include "Library/Extensions/DateFormatters.h"

#include <gtest/gtest.h>

namespace {

// Instants whose calendar day differs east and west of UTC, against the two day formats and the
// two-digit-year short date of the shared set.
TEST(DayMonthYearFormatters, DayEastAndWestOfUtc)
{
    struct Case {
        const char* deviceZone;
        QDateTime instant;
        const char* local;
        const char* utc;
        const char* shortDate;
    };
    // Late enough that zones to the east have moved on: 07:30 on the 16th in Tokyo and 12:30 in
    // Kiritimati, but 18:30 on the 15th in New York.
    const QDateTime lateEvening(QDate(2026, 6, 15), QTime(22, 30), Qt::UTC);
    // Early enough that zones to the west lag by a day, and here by a year: 19:00 on 31 December
    // 2025 in Los Angeles.
    const QDateTime earlyMorning(QDate(2026, 1, 1), QTime(3, 0), Qt::UTC);
    const Case cases[] = {
        { "UTC", lateEvening, "15/06/2026", "15/06/2026", "15/06/26" },
        { "Asia/Tokyo", lateEvening, "16/06/2026", "15/06/2026", "16/06/26" },
        { "Pacific/Kiritimati", lateEvening, "16/06/2026", "15/06/2026", "16/06/26" },
        { "America/New_York", lateEvening, "15/06/2026", "15/06/2026", "15/06/26" },
        { "America/Los_Angeles", earlyMorning, "31/12/2025", "01/01/2026", "31/12/25" },
        { "Pacific/Honolulu", earlyMorning, "31/12/2025", "01/01/2026", "31/12/25" },
        { "Europe/Zurich", earlyMorning, "01/01/2026", "01/01/2026", "01/01/26" },
    };
    for (const auto& c : cases) {
        const QTimeZone zone { QByteArray(c.deviceZone) };
        // An identifier unknown to the system's zone data gives an invalid zone; stopping here
        // keeps that apart from a formatting failure.
        ASSERT_TRUE(zone.isValid()) << c.deviceZone;
        const DayMonthYearFormatters pair(zone);
        const DateFormatters shared(zone);
        EXPECT_EQ(pair.local.string(c.instant), QString::fromLatin1(c.local)) << c.deviceZone;
        EXPECT_EQ(pair.utc.string(c.instant), QString::fromLatin1(c.utc)) << c.deviceZone;
        EXPECT_EQ(shared.shortDate.string(c.instant), QString::fromLatin1(c.shortDate)) << c.deviceZone;
    }
}

TEST(DayMonthYearFormatters, AccessorsShareOnePairInTheDeviceZone)
{
    EXPECT_EQ(&dayMonthYear(), &DayMonthYearFormatters::shared().local);
    EXPECT_EQ(&dayMonthYearUTC(), &DayMonthYearFormatters::shared().utc);
    EXPECT_EQ(dayMonthYear().timeZone(), QTimeZone::systemTimeZone());
    EXPECT_EQ(dayMonthYearUTC().timeZone(), QTimeZone::utc());
    EXPECT_EQ(dayMonthYear().pattern(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(dayMonthYearUTC().pattern(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace
