/*
 * Checks how a ValueFormatter turns a raw number into a snapped value (adjustedValue) and into a
 * text (format), for dates as well as plain numbers. Dates travel as seconds since the epoch in a
 * double, and at() builds them at midnight in a given zone. Where today or the zone matters, a
 * Calendar with its own zone and a stopped clock goes in through withCalendar, so the results do
 * not depend on the machine or the day. Both calls get the raw value, so format has to do its own
 * snapping.
 */
#include "Library/UI/ReusableViews/Slider/ValueFormatter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using K::ValueFormatter;
using VT = ValueFormatter::ValueType;
using C = ValueFormatter::Component;

const QTimeZone kZurich("Europe/Zurich");

// Uses the zone's offset on that very date: midnight in Zurich on 01/01/2025 is 23:00 UTC the day
// before, on 15/04/2025 it is 22:00 UTC. Whole seconds of this size are exact in a double, so the
// tests can compare with EXPECT_EQ.
double at(int year, int month, int day, const QTimeZone& zone = kZurich)
{
    return double(QDateTime(QDate(year, month, day), QTime(0, 0), zone).toSecsSinceEpoch());
}

// The Zurich calendar with the clock stopped at midnight of the given day.
ValueFormatter::Calendar calendarOn(int year, int month, int day, const QTimeZone& zone = kZurich)
{
    const QDateTime now(QDate(year, month, day), QTime(0, 0), zone);
    // The clock captures the moment by value, because the calendar is used after this function has
    // returned.
    return ValueFormatter::Calendar(zone, [now] { return now; });
}

// One row of the snapping table: the step and range that build the formatter, the raw value, and
// what it must snap to and read as. The name becomes part of the test's name, so googletest needs
// it to be unique in the table and made of letters and digits.
struct SnapCase {
    const char* name;
    ValueFormatter::Step step;
    double start;
    double end;
    double value;
    double expected;
    const char* text;
};

class ValueFormatterSnapping : public ::testing::TestWithParam<SnapCase>
{
};

} // namespace

TEST_P(ValueFormatterSnapping, SnapsUpToTheNearestCalendarStep)
{
    // The result is the first candidate at or after the raw value. With month steps from
    // 01/01/2025, 01/02 stays where it is, while one second later already gives 01/03. A value
    // before the start gives the start.
    const SnapCase& c = GetParam();
    // The end is a candidate of its own: 05/04 gives 15/04, although the next month step is 01/05,
    // and 16/04 goes on to that 01/05. A step below one leaves nothing between start and end, so
    // 10/02 gives 15/04.
    const ValueFormatter formatter
        = ValueFormatter::interval(c.step, c.start, c.end).withCalendar(calendarOn(2025, 2, 10));
    // Each step is added to the previous date and not to the start. From 31/01 the first step
    // lands on 28/02 and the second on 28/03, not 31/03, which is why 01/03 gives 28/03.
    EXPECT_EQ(formatter.adjustedValue(c.value), c.expected);
    for (VT type : { VT::lower, VT::upper, VT::lowerTip, VT::upperTip }) {
        EXPECT_EQ(formatter.format(c.value, type), QString::fromLatin1(c.text));
    }
}

// One month steps from 01/01/2025 to 15/04/2025 (across the change to summer time): the
// candidates are 01/01, 01/02, 01/03, 01/04, 15/04 and 01/05.
INSTANTIATE_TEST_SUITE_P(
    Steps, ValueFormatterSnapping,
    ::testing::Values(
        SnapCase { "BetweenStepsGoesUp",
                   { C::month, 1 },
                   at(2025, 1, 1),
                   at(2025, 4, 15),
                   at(2025, 2, 10),
                   at(2025, 3, 1),
                   "01/03/2025" },
        SnapCase { "OnAStepStays",
                   { C::month, 1 },
                   at(2025, 1, 1),
                   at(2025, 4, 15),
                   at(2025, 2, 1),
                   at(2025, 2, 1),
                   "01/02/2025" },
        SnapCase { "JustAfterAStep",
                   { C::month, 1 },
                   at(2025, 1, 1),
                   at(2025, 4, 15),
                   at(2025, 2, 1) + 1,
                   at(2025, 3, 1),
                   "01/03/2025" },
        SnapCase { "BeforeTheEndGivesTheEnd",
                   { C::month, 1 },
                   at(2025, 1, 1),
                   at(2025, 4, 15),
                   at(2025, 4, 5),
                   at(2025, 4, 15),
                   "15/04/2025" },
        SnapCase { "AfterTheEndGivesTheStepAfterIt",
                   { C::month, 1 },
                   at(2025, 1, 1),
                   at(2025, 4, 15),
                   at(2025, 4, 16),
                   at(2025, 5, 1),
                   "01/05/2025" },
        SnapCase { "BeforeTheStart",
                   { C::month, 1 },
                   at(2025, 1, 1),
                   at(2025, 4, 15),
                   at(2024, 12, 20),
                   at(2025, 1, 1),
                   "01/01/2025" },
        SnapCase { "MonthFromTheEndOfJanuary",
                   { C::month, 1 },
                   at(2025, 1, 31),
                   at(2025, 4, 30),
                   at(2025, 2, 15),
                   at(2025, 2, 28),
                   "28/02/2025" },
        SnapCase { "StepsAddToTheRunningDate",
                   { C::month, 1 },
                   at(2025, 1, 31),
                   at(2025, 4, 30),
                   at(2025, 3, 1),
                   at(2025, 3, 28),
                   "28/03/2025" },
        SnapCase {
            "TenDays", { C::day, 10 }, at(2025, 1, 1), at(2025, 1, 25), at(2025, 1, 5), at(2025, 1, 11), "11/01/2025" },
        SnapCase {
            "Week", { C::week, 1 }, at(2025, 1, 1), at(2025, 1, 25), at(2025, 1, 3), at(2025, 1, 8), "08/01/2025" },
        SnapCase {
            "Year", { C::year, 1 }, at(2020, 1, 1), at(2022, 6, 1), at(2021, 3, 1), at(2022, 1, 1), "01/01/2022" },
        SnapCase { "StepBelowOneAddsNoSteps",
                   { C::month, 0 },
                   at(2025, 1, 1),
                   at(2025, 4, 15),
                   at(2025, 2, 10),
                   at(2025, 4, 15),
                   "15/04/2025" },
        SnapCase { "NegativeStepAddsNoSteps",
                   { C::day, -3 },
                   at(2025, 1, 1),
                   at(2025, 4, 15),
                   at(2025, 1, 2),
                   at(2025, 4, 15),
                   "15/04/2025" }),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ValueFormatter, DifferenceInMonthsCountsWholeMonthsFromNow)
{
    const ValueFormatter formatter = ValueFormatter::differenceInMonths({ C::month, 1 }, at(2025, 1, 1),
                                                                        at(2025, 4, 15))
                                         .withCalendar(calendarOn(2025, 2, 10));
    struct Case {
        double value;
        double snapped;
        const char* text;
    };
    // Values snap as they do for an interval, but the text is the number of whole months from
    // 10/02/2025, cut toward zero. 01/04 is one month and some days away and reads 1; 01/01 is
    // more than one month back but less than two and reads -1.
    for (const Case& c :
         { Case { at(2025, 3, 20), at(2025, 4, 1), "1" }, Case { at(2025, 2, 10), at(2025, 3, 1), "0" },
           Case { at(2025, 1, 1), at(2025, 1, 1), "-1" }, Case { at(2025, 4, 12), at(2025, 4, 15), "2" } }) {
        EXPECT_EQ(formatter.adjustedValue(c.value), c.snapped) << c.text;
        for (VT type : { VT::lower, VT::upper, VT::lowerTip, VT::upperTip }) {
            EXPECT_EQ(formatter.format(c.value, type), QString::fromLatin1(c.text));
        }
    }
}

TEST(ValueFormatter, DescendingDaysTipsAndLabels)
{
    // At 23:30 on 10/02 the upper label is 31 days after today.
    const QDateTime now(QDate(2025, 2, 10), QTime(23, 30), kZurich);
    const ValueFormatter formatter = ValueFormatter::descendingDays(1, 30).withCalendar(
        ValueFormatter::Calendar(kZurich, [now] { return now; }));
    struct Case {
        double x;
        double adjusted;
        const char* tip;
    };
    // The scale runs backwards: x becomes 1 + 30 - x, so 1 gives 30 and 30 gives 1. For 12.7 that
    // is 18.3, and the result is the next whole number, 19.
    for (const Case& c : { Case { 1, 30, "30" }, Case { 30, 1, "1" }, Case { 12.7, 19, "19" } }) {
        EXPECT_EQ(formatter.adjustedValue(c.x), c.adjusted);
        EXPECT_EQ(formatter.format(c.x, VT::lowerTip), QString::fromLatin1(c.tip));
        EXPECT_EQ(formatter.format(c.x, VT::upperTip), QString::fromLatin1(c.tip));
        // The labels do not depend on x: the lower one stays empty, and the upper one is the same
        // date for all three rows. 31 days on from 10/02 is 13/03, as February 2025 has 28 days.
        EXPECT_EQ(formatter.format(c.x, VT::lower), QString());
        EXPECT_EQ(formatter.format(c.x, VT::upper), QStringLiteral("13/03/2025"));
    }
}

TEST(ValueFormatter, NoneWritesTwoDecimalsRoundedHalfAwayFromZero)
{
    const ValueFormatter formatter = ValueFormatter::none();
    // 0.125 is exact in binary and so a true tie: rounding half to even would write 0.12. A small
    // negative number keeps its sign even when its digits round to zero, and large numbers get no
    // group separators.
    const std::vector<std::pair<double, const char*>> cases { { 0, "0.00" },
                                                              { 2.5, "2.50" },
                                                              { 0.125, "0.13" },
                                                              { 99.999, "100.00" },
                                                              { -0.004, "-0.00" },
                                                              { -0.125, "-0.13" },
                                                              { 1234567.891, "1234567.89" } };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatter.format(value, VT::upperTip), QString::fromLatin1(text)) << value;
        EXPECT_EQ(formatter.adjustedValue(value), value);
    }
}

TEST(ValueFormatter, CustomGetsTheRawValue)
{
    std::vector<std::pair<double, VT>> asked;
    // The text closure receives 1.5 and not the adjusted 15, so a custom formatter that wants the
    // snapped value in its text must snap it there. The single entry in asked also shows that
    // adjustedValue does not call the text closure.
    const ValueFormatter formatter = ValueFormatter::custom([](double x) { return x * 10; },
                                                            [&](double x, VT type) {
                                                                asked.emplace_back(x, type);
                                                                return QStringLiteral("text");
                                                            });
    EXPECT_EQ(formatter.adjustedValue(1.5), 15.0);
    EXPECT_EQ(formatter.format(1.5, VT::upper), QStringLiteral("text"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, 1.5);
    EXPECT_EQ(asked[0].second, VT::upper);
}

TEST(ValueFormatter, IntegerTruncatesTowardZeroAndKeepsAPoint)
{
    const ValueFormatter formatter = ValueFormatter::integer();
    EXPECT_EQ(formatter.adjustedValue(4.7), 4.0);
    EXPECT_EQ(formatter.format(4.7, VT::lower), QStringLiteral("4.0"));
    // Cutting toward zero gives -4, where rounding down would give -5.
    EXPECT_EQ(formatter.adjustedValue(-4.7), -4.0);
    EXPECT_EQ(formatter.format(-4.7, VT::lowerTip), QStringLiteral("-4.0"));
}

TEST(ValueFormatter, DateWithUnixIsTheDayInTheDeviceZone)
{
    // Zero is midnight UTC on 01/01/1970. In Zurich it was then 01:00 on the same day, but in New
    // York still 19:00 on 31/12/1969, so the text depends on the calendar's zone while the value
    // stays as it is.
    const std::vector<std::pair<QTimeZone, const char*>> cases {
        { QTimeZone::utc(), "01/01/1970" },
        { kZurich, "01/01/1970" },
        { QTimeZone("America/New_York"), "31/12/1969" },
    };
    for (const auto& [zone, text] : cases) {
        const ValueFormatter formatter = ValueFormatter::dateWithUnix().withCalendar(calendarOn(2025, 1, 1, zone));
        EXPECT_EQ(formatter.adjustedValue(0), 0.0);
        for (VT type : { VT::lower, VT::upper, VT::lowerTip, VT::upperTip }) {
            EXPECT_EQ(formatter.format(0, type), QString::fromLatin1(text)) << zone.id().constData();
        }
    }
}
