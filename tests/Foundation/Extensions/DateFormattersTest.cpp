/*
 * Checks the set of date formatters that is built for one device zone. Fixed instants go through
 * the formatters and the texts are compared, which shows which of them follow the device zone and
 * which keep a zone of their own. Further tests cover the resolved patterns, labels made from
 * plain numbers, first use from several threads at once, and the shared set.
 */
#include "Library/Extensions/DateFormatters.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace {

QTimeZone zone(const char* id)
{
    return QTimeZone(QByteArray(id));
}

// 15 June 2026, 22:30:05 UTC: already the 16th east of UTC+1:30, still the 15th west of it.
const QDateTime summerEvening(QDate(2026, 6, 15), QTime(22, 30, 5), Qt::UTC);
// 3 January 2026, 07:04:00 UTC: winter time in central Europe.
const QDateTime winterMorning(QDate(2026, 1, 3), QTime(7, 4), Qt::UTC);

// One device zone, one instant and the texts expected there. The formatters are named by pointers
// to members, so a row can list just those that matter in its zone and the loop can apply them to
// a set built later.
struct ZoneCase {
    const char* deviceZone;
    QDateTime instant;
    std::vector<std::pair<const DateFormatter DateFormatters::*, const char*>> expected;
};

TEST(DateFormatters, TextsInEveryZone)
{
    using F = DateFormatters;
    // The rows are chosen so that zones disagree. For Tokyo, 22:30:05 UTC is 07:30:05 on the 16th,
    // so shortDate gives the 16th while shortDateUTC stays on the 15th. dateTimeCEST reads 00:30
    // on the 16th whatever the device zone, and in January 08:04 for 07:04 UTC: it is one hour
    // ahead in winter and two in summer, not a fixed offset. Honolulu covers the other direction,
    // where 05:00 UTC on the 3rd is still the 2nd.
    const ZoneCase cases[] = {
        { "UTC",
          summerEvening,
          { { &F::monthDayYear, "Jun 15, 2026" },
            { &F::monthDay, "Jun 15" },
            { &F::hourMinute, "22:30" },
            { &F::hourMinuteUTC, "22:30" },
            { &F::dateTime, "15/06/2026, 22:30" },
            { &F::dateTimeDotted, "15.06.2026, 22:30" },
            { &F::dateTimeCEST, "16 Jun 2026, 00:30" },
            { &F::shortDate, "15/06/26" },
            { &F::shortDateUTC, "15/06/26" },
            { &F::isoDateTime, "06/15/2026, 22:30:05" },
            { &F::isoDate, "06/15/2026" },
            { &F::monthYear, "Jun 2026" },
            { &F::day, "15" },
            { &F::month, "Jun" } } },
        { "Europe/Zurich",
          summerEvening,
          { { &F::monthDay, "Jun 16" },
            { &F::hourMinute, "00:30" },
            { &F::hourMinuteUTC, "22:30" },
            { &F::dateTime, "16/06/2026, 00:30" },
            { &F::dateTimeCEST, "16 Jun 2026, 00:30" },
            { &F::shortDate, "16/06/26" },
            { &F::shortDateUTC, "15/06/26" },
            { &F::day, "16" } } },
        { "Asia/Tokyo",
          summerEvening,
          { { &F::hourMinute, "07:30" },
            { &F::shortDate, "16/06/26" },
            { &F::shortDateUTC, "15/06/26" },
            { &F::dateTimeCEST, "16 Jun 2026, 00:30" },
            { &F::isoDateTime, "06/16/2026, 07:30:05" } } },
        { "America/New_York",
          winterMorning,
          { { &F::hourMinute, "02:04" },
            { &F::hourMinuteUTC, "07:04" },
            { &F::shortDate, "03/01/26" },
            { &F::dateTimeCEST, "03 Jan 2026, 08:04" },
            { &F::dateTimeDotted, "03.01.2026, 02:04" },
            { &F::month, "Jan" },
            { &F::day, "3" } } },
        { "Pacific/Honolulu",
          QDateTime(QDate(2026, 1, 3), QTime(5, 0), Qt::UTC),
          { { &F::shortDate, "02/01/26" }, { &F::shortDateUTC, "03/01/26" }, { &F::monthDay, "Jan 2" } } },
    };
    for (const auto& testCase : cases) {
        const DateFormatters formatters(zone(testCase.deviceZone));
        for (const auto& [member, text] : testCase.expected) {
            // The resolved pattern is printed with a failure, which tells a wrong pattern from a
            // wrong zone.
            EXPECT_EQ((formatters.*member).string(testCase.instant), QString::fromUtf8(text))
                << testCase.deviceZone << " pattern " << (formatters.*member).pattern().toStdString();
        }
    }
}

TEST(DateFormatters, TemplatesTakeTheLocaleBestPattern)
{
    const DateFormatters formatters(QTimeZone::utc());
    // The order of the fields differs between members: isoDate resolves to month first, dateTime
    // to day first. For 15 June they give 06/15/2026 and 15/06/2026.
    const std::pair<const DateFormatter DateFormatters::*, const char*> cases[] = {
        { &DateFormatters::monthDayYear, "MMM d, yyyy" }, { &DateFormatters::monthDay, "MMM d" },
        { &DateFormatters::hourMinute, "HH:mm" },         { &DateFormatters::isoDate, "MM/dd/yyyy" },
        { &DateFormatters::monthYear, "MMM y" },          { &DateFormatters::dateTime, "dd/MM/yyyy, HH:mm" },
    };
    for (const auto& [member, pattern] : cases) {
        EXPECT_EQ((formatters.*member).pattern(), QLatin1String(pattern));
    }
}

TEST(DateFormatters, AxisLabels)
{
    const DateFormatters formatters(QTimeZone::utc());
    // The number counts seconds, not milliseconds, since 1970 in UTC: 1781562605 is the same
    // instant as summerEvening.
    EXPECT_EQ(stringForValue(formatters.hourMinute, 1781562605.0), QStringLiteral("22:30"));
    EXPECT_EQ(stringForValue(formatters.monthDay, 1781562605.0), QStringLiteral("Jun 15"));
    // Values that are no usable date give an empty text. 1e300 is finite but far beyond a 64-bit
    // count of milliseconds, so a check for NaN alone would not be enough.
    EXPECT_EQ(stringForValue(formatters.monthDay, std::nan("")), QString());
    EXPECT_EQ(stringForValue(formatters.monthDay, 1e300), QString());
}

TEST(DateFormatters, FirstUseFromSeveralThreadsAtOnce)
{
    // Each formatter is made at its first use; threads that meet there all get the same texts.
    const DateFormatters formatters(QTimeZone::utc());
    std::vector<std::thread> threads;
    // Sized before the first thread starts and not resized afterwards, because each thread holds a
    // reference to its own element. Separate elements also let the threads write without a lock.
    std::vector<std::array<QString, 3>> texts(8);
    for (auto& slot : texts) {
        threads.emplace_back([&formatters, &slot] {
            slot = { formatters.monthDayYear.string(summerEvening), formatters.monthDayYear.pattern(),
                     formatters.dateTimeCEST.string(summerEvening) };
        });
    }
    // All threads must have finished before the texts are read below and before the formatters
    // they refer to go out of scope.
    for (auto& thread : threads) {
        thread.join();
    }
    for (const auto& slot : texts) {
        EXPECT_EQ(slot[0], QStringLiteral("Jun 15, 2026"));
        EXPECT_EQ(slot[1], QStringLiteral("MMM d, yyyy"));
        EXPECT_EQ(slot[2], QStringLiteral("16 Jun 2026, 00:30"));
    }
}

TEST(DateFormatters, SharedSetUsesTheDeviceZone)
{
    const DateFormatters& shared = DateFormatters::shared();
    // Comparing addresses proves that both calls return the same object, not merely an equal one.
    EXPECT_EQ(&shared, &DateFormatters::shared());
    EXPECT_EQ(shared.shortDate.timeZone(), QTimeZone::systemTimeZone());
    EXPECT_EQ(shared.shortDateUTC.timeZone(), QTimeZone::utc());
}

} // namespace
