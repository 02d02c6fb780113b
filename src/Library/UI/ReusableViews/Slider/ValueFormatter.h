#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>

class DateFormatter;

namespace K {

// What a position on a slider stands for and how it is written. A slider works on a plain number
// line; the formatter turns a number on it into the value the screen means (a date as seconds since
// 1970, a count of days, a whole number, the owner's own value) and into the texts of the edge
// labels and tips. A small value: copies share nothing but the owner's closures.
class ValueFormatter
{
public:
    // Where a text is shown.
    enum class ValueType : int { lower = 0, upper = 1, lowerTip = 2, upperTip = 3 };

    // A calendar step: `value` units of `component`.
    enum class Component { day, week, month, year };
    struct Step {
        Component component = Component::day;
        int value = 1;
    };

    enum class Kind { interval, differenceInMonths, descendingDays, custom, none, integer, dateWithUnix };

    using Adjust = std::function<double(double)>;
    using Text = std::function<QString(double, ValueType)>;

    // The Gregorian calendar in a time zone, with the clock that says what "now" is and the
    // "dd/MM/yyyy" formatter of that zone. The device's calendar reads the system zone and clock.
    class Calendar
    {
    public:
        using Clock = std::function<QDateTime()>;

        static Calendar device();
        Calendar(const QTimeZone& zone, Clock clock);

        const QTimeZone& zone() const { return zone_; }
        QDateTime now() const { return clock_(); }
        QDateTime date(double secondsSince1970) const;
        QString dayMonthYear(const QDateTime& date) const;

    private:
        QTimeZone zone_;
        Clock clock_;
        std::shared_ptr<const DateFormatter> formatter_;
    };

    // Dates between `start` and `end` (seconds since 1970), snapped to steps counted from the start;
    // written as dates, or as whole months from now.
    static ValueFormatter interval(Step step, double start, double end);
    static ValueFormatter differenceInMonths(Step step, double start, double end);
    // Position x stands for max - x + 1 days.
    static ValueFormatter descendingDays(double min, double max);
    // The owner's value and text; the text closure gets the raw slider value.
    static ValueFormatter custom(Adjust valueFormatter, Text stringValueFormatter);
    // The number itself, with two decimals.
    static ValueFormatter none();
    // The number truncated toward zero.
    static ValueFormatter integer();
    // A date as seconds since 1970, without snapping.
    static ValueFormatter dateWithUnix();

    ValueFormatter();

    // The same formatter on another calendar (tests use a zone and a clock of their own).
    ValueFormatter withCalendar(Calendar calendar) const;

    Kind kind() const { return kind_; }
    Step step() const { return step_; }
    double start() const { return first_; }
    double end() const { return second_; }

    // The value a slider value stands for.
    double adjustedValue(double value) const;
    // The text of a label or tip for a raw slider value.
    QString format(double value, ValueType valueType) const;

private:
    QDateTime snapped(double value) const;
    int monthsFromNow(const QDateTime& date) const;
    QString upperDayText() const;

    Kind kind_ = Kind::none;
    Step step_;
    double first_ = 0;  // interval start, or min of the days
    double second_ = 0; // interval end, or max of the days
    Adjust adjust_;
    Text text_;
    Calendar calendar_ = Calendar::device();
};

} // namespace K
