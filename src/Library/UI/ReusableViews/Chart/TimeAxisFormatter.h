#pragma once

#include <QString>

class DateFormatter;

// The time axis's labels: each position (seconds since 1970) is written as the date text of the
// formatter given (one of the shared formatters, which live as long as the process); the axis
// keeps its own tick steps. With no formatter a label is empty.
class TimeAxisFormatter
{
public:
    explicit TimeAxisFormatter(const DateFormatter* formatter = nullptr);

    const DateFormatter* formatter() const { return formatter_; }
    void setFormatter(const DateFormatter* formatter) { formatter_ = formatter; }

    QString text(double position) const;

private:
    const DateFormatter* formatter_;
};
