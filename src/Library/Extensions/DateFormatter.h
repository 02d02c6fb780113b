#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <memory>

// One date format in the "en_US" locale and a fixed time zone. Built from a pattern used as
// given, or from a skeleton ("MMMd") turned into the locale's best pattern ("MMM d").
// The usual fields (years, months, days, weekdays, both clocks, minutes, seconds, the day period
// and quoted text) are written here, for dates from 1583 to 9999, with the zone's offsets from the
// system's time zone data. Any other field or width, and dates outside those years, go to an ICU
// formatter made at its first use (each costs a millisecond and more and loads much of ICU's
// locale data). Safe to use from any thread.
class DateFormatter
{
public:
    enum class Kind { pattern, skeleton };

    DateFormatter(Kind kind, const QString& format, const QTimeZone& zone);
    ~DateFormatter();
    DateFormatter(DateFormatter&&) noexcept;

    QString string(const QDateTime& date) const;
    // The pattern in use (the skeleton's best pattern for a template).
    QString pattern() const;
    QTimeZone timeZone() const { return zone_; }

private:
    struct State;
    // The pattern and its fields, worked out at the first use.
    const State& compiled() const;
    QString icuString(const QDateTime& date) const;

    Kind kind_;
    QString format_;
    QTimeZone zone_;
    std::unique_ptr<State> state_;
};

// The formatter as a chart axis label source: the text for an axis value in seconds since
// 1970, the empty text when there is none.
QString stringForValue(const DateFormatter& formatter, double axisValue);
