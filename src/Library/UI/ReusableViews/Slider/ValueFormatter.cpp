/*
 * Maps raw slider numbers to the values they stand for and to their texts, with the kind set by
 * the factory functions choosing the branch in adjustedValue() and format(). Both take the raw
 * slider value, so a caller must not pass an already adjusted one to format(). Date kinds go
 * through the calendar, which supplies zone, clock and date text, and an unusable date travels as
 * an invalid QDateTime until it becomes an empty text or a fallback number.
 */
#include "Library/UI/ReusableViews/Slider/ValueFormatter.h"

#include "Library/Extensions/DayMonthYearFormatters.h"
#include "Library/Extensions/NumberFormatting.h"
#include "Platform/Core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace K {

namespace {

// Seconds since 1970 that a date can hold (far beyond any slider's bounds).
constexpr double kMaxSeconds = 1e13;

// The value truncated toward zero as a whole number; values no 64-bit integer holds give 0.
qint64 truncated(double value)
{
    // Converting a double outside the 64-bit range is undefined behaviour, so the limit sits just
    // below 2^63, about 9.22e18.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) {
        return 0;
    }
    return static_cast<qint64>(value);
}

// Months and years follow the calendar, not a fixed number of days: 31 January plus one month is
// the last day of February.
QDateTime adding(const QDateTime& date, ValueFormatter::Step step)
{
    switch (step.component) {
    case ValueFormatter::Component::day: return date.addDays(step.value);
    case ValueFormatter::Component::week: return date.addDays(qint64(step.value) * 7);
    case ValueFormatter::Component::month: return date.addMonths(step.value);
    case ValueFormatter::Component::year: return date.addYears(step.value);
    }
    return {};
}

double seconds(const QDateTime& date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

ValueFormatter::Calendar ValueFormatter::Calendar::device()
{
    // The leading :: is needed because inside this class the plain name finds the member function
    // dayMonthYear().
    const DateFormatter& shared = ::dayMonthYear();
    Calendar calendar(shared.timeZone(), [] { return QDateTime::currentDateTime(); });
    // The shared formatter lives for the whole process.
    calendar.formatter_ = std::shared_ptr<const DateFormatter>(&shared, [](const DateFormatter*) {});
    return calendar;
}

ValueFormatter::Calendar::Calendar(const QTimeZone& zone, Clock clock)
    : zone_(zone)
    , clock_(std::move(clock))
{
}

// Rounds to the nearest millisecond. The bound keeps the product at 1e16 or less, well within what
// llround can return; anything beyond it, or not finite, gives an invalid date.
QDateTime ValueFormatter::Calendar::date(double secondsSince1970) const
{
    if (!std::isfinite(secondsSince1970) || std::fabs(secondsSince1970) > kMaxSeconds) {
        return {};
    }
    return QDateTime::fromMSecsSinceEpoch(std::llround(secondsSince1970 * 1000.0), zone_);
}

QString ValueFormatter::Calendar::dayMonthYear(const QDateTime& date) const
{
    if (!date.isValid()) {
        return {};
    }
    // A calendar built from a zone and a clock holds no formatter, so one for its zone is made on
    // each call.
    if (!formatter_) {
        return DayMonthYearFormatters(zone_).local.string(date);
    }
    return formatter_->string(date);
}

ValueFormatter ValueFormatter::interval(Step step, double start, double end)
{
    ValueFormatter formatter;
    formatter.kind_ = Kind::interval;
    formatter.step_ = step;
    formatter.first_ = start;
    formatter.second_ = end;
    return formatter;
}

// Shares the interval's fields and snapping, so adjustedValue() gives the same dates for both
// kinds and only the text differs.
ValueFormatter ValueFormatter::differenceInMonths(Step step, double start, double end)
{
    ValueFormatter formatter = interval(step, start, end);
    formatter.kind_ = Kind::differenceInMonths;
    return formatter;
}

ValueFormatter ValueFormatter::descendingDays(double min, double max)
{
    ValueFormatter formatter;
    formatter.kind_ = Kind::descendingDays;
    formatter.first_ = min;
    formatter.second_ = max;
    return formatter;
}

ValueFormatter ValueFormatter::custom(Adjust valueFormatter, Text stringValueFormatter)
{
    ValueFormatter formatter;
    formatter.kind_ = Kind::custom;
    formatter.adjust_ = std::move(valueFormatter);
    formatter.text_ = std::move(stringValueFormatter);
    return formatter;
}

ValueFormatter ValueFormatter::none()
{
    return {};
}

ValueFormatter ValueFormatter::integer()
{
    ValueFormatter formatter;
    formatter.kind_ = Kind::integer;
    return formatter;
}

ValueFormatter ValueFormatter::dateWithUnix()
{
    ValueFormatter formatter;
    formatter.kind_ = Kind::dateWithUnix;
    return formatter;
}

ValueFormatter::ValueFormatter() = default;

ValueFormatter ValueFormatter::withCalendar(Calendar calendar) const
{
    ValueFormatter copy = *this;
    copy.calendar_ = std::move(calendar);
    return copy;
}

// Rounds a date up to the next candidate. With weekly steps from 1 to 20 January the candidates
// are 1, 8, 15, 20 and 22 January, so the 10th gives the 15th and the 17th gives the 20th. If one
// of the three dates is invalid the start is returned, which may itself be invalid.
QDateTime ValueFormatter::snapped(double value) const
{
    QDateTime start = calendar_.date(first_);
    const QDateTime end = calendar_.date(second_);
    const QDateTime date = calendar_.date(value);
    if (!start.isValid() || !end.isValid() || !date.isValid()) {
        return start;
    }
    std::vector<QDateTime> candidates { start, end };
    // A step below 1 adds nothing: the candidates are the start and the end.
    if (step_.value >= 1) {
        QDateTime running = start;
        // Ends because each step is at least one unit forward, or because the date leaves the
        // valid range. The last date added may lie past the end.
        while (running < end) {
            running = adding(running, step_);
            if (!running.isValid()) {
                break;
            }
            candidates.push_back(running);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    QDateTime best = start;
    // Relies on the ascending order: the first candidate at or after the date is taken, and from
    // then on `date > best` is false. A date at or before the start keeps the start.
    for (const QDateTime& candidate : candidates) {
        if (date > best && candidate >= date) {
            best = candidate;
        }
    }
    return best;
}

// The calendar months are subtracted first, then corrected by day and time of day. From 15 January
// to 10 March the first count is 2, but 15 March is past the target, so the result is 1. An
// invalid date gives 0.
int ValueFormatter::monthsFromNow(const QDateTime& date) const
{
    const QDateTime now = calendar_.now().toTimeZone(calendar_.zone());
    if (!now.isValid() || !date.isValid()) {
        return 0;
    }
    const QDateTime to = date.toTimeZone(calendar_.zone());
    const QDate nowDay = now.date();
    const QDate toDay = to.date();
    int months = (toDay.year() - nowDay.year()) * 12 + (toDay.month() - nowDay.month());
    // Only whole months count: step back toward zero while the month count overshoots.
    while (months > 0 && now.addMonths(months) > to) {
        --months;
    }
    while (months < 0 && now.addMonths(months) < to) {
        ++months;
    }
    return months;
}

// Depends only on the clock and the maximum, not on the thumb: a maximum of 30 gives the date 31
// days from now.
QString ValueFormatter::upperDayText() const
{
    const QDateTime now = calendar_.now().toTimeZone(calendar_.zone());
    QDateTime tomorrow = now.addDays(1);
    if (!tomorrow.isValid()) {
        tomorrow = now;
    }
    return calendar_.dayMonthYear(tomorrow.addDays(truncated(second_)));
}

double ValueFormatter::adjustedValue(double value) const
{
    switch (kind_) {
    case Kind::interval:
    case Kind::differenceInMonths: {
        const QDateTime date = snapped(value);
        // Falls back to the interval's start as given when no valid date comes out.
        return date.isValid() ? seconds(date) : first_;
    }
    // Counts down as the thumb moves up: with a maximum of 30, position 5.7 gives 30 - 5 + 1 = 26
    // and position 30 gives 1. The outer truncation drops a fraction in the maximum.
    case Kind::descendingDays: return std::trunc(second_ - std::trunc(value) + 1);
    case Kind::custom: return adjust_ ? adjust_(value) : value;
    case Kind::none: return value;
    case Kind::integer: return std::trunc(value);
    case Kind::dateWithUnix: return value;
    }
    return value;
}

QString ValueFormatter::format(double value, ValueType valueType) const
{
    switch (kind_) {
    case Kind::interval: return calendar_.dayMonthYear(snapped(value));
    case Kind::differenceInMonths: return QString::number(monthsFromNow(snapped(value)));
    case Kind::descendingDays:
        switch (valueType) {
        case ValueType::lower: return {};
        case ValueType::upper: return upperDayText();
        case ValueType::lowerTip:
        case ValueType::upperTip: return QString::number(truncated(adjustedValue(value)));
        }
        return {};
    // The closure gets the raw value, not the result of adjust_; without a closure the text is
    // empty.
    case Kind::custom: return text_ ? text_(value, valueType) : QString();
    case Kind::none: return formatDecimal(adjustedValue(value), 2);
    case Kind::integer: return NumberText::shortest(adjustedValue(value));
    case Kind::dateWithUnix: return calendar_.dayMonthYear(calendar_.date(value));
    }
    return {};
}

} // namespace K
