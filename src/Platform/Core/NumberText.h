#pragma once

#include <QString>

// Number texts that never depend on the process locale: "." as decimal separator, no grouping.
class NumberText
{
public:
    // The most decimals fixed() writes: a double carries no more than 17 significant digits.
    static constexpr int kMaxDecimals = 17;

    // The value rounded to `decimals` places (halves away from zero) and written with exactly
    // that many decimals. A negative value that rounds to zero keeps its sign ("-0.00").
    // A negative count is taken as 0, one above kMaxDecimals as kMaxDecimals.
    static QString fixed(double value, int decimals);

    // The shortest decimal text that reads back as the same double, always with a fractional
    // part ("100.0", "12.5", "0.25", "-0.0"). Magnitudes below 0.0001 and above 2^54 use the
    // exponent form with a signed exponent of at least two digits ("1e-05", "1.5e+20").
    // Not-a-number and the infinities read "nan", "inf" and "-inf".
    static QString shortest(double value);
};
