#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <memory>

// One date format in the "en_US" locale and a fixed time zone. Built from a pattern used as
// given, or from a skeleton ("MMMd") turned into the locale's best pattern ("MMM d").
// The ICU formatter behind it is made at the first text asked for (each costs a millisecond and
// more, and most of the application's formats are not needed at start). Safe to use from any
// thread.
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
    const QString& patternLocked() const;

    Kind kind_;
    QString format_;
    QTimeZone zone_;
    struct Icu;
    std::unique_ptr<Icu> icu_;
};

// The formatter as a chart axis label source: the text for an axis value in seconds since
// 1970, the empty text when there is none.
QString stringForValue(const DateFormatter& formatter, double axisValue);
