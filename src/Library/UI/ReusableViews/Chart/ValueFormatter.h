#pragma once

#include <QString>

// The value axis's labels: the axis keeps its own tick steps, and each label is the value
// rounded to `precision` decimals (halves away from zero) and written with exactly that many
// ("0.13" for 0.125 at 2). A negative precision counts as 0.
class ValueFormatter
{
public:
    explicit ValueFormatter(int precision);

    int precision() const { return precision_; }
    QString text(double value) const;

private:
    int precision_;
};
