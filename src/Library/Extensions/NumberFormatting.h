#pragma once

#include <QString>

#include <optional>

// Number texts for the screens. None of them depends on the process locale: "." is the decimal
// separator and nothing is grouped.

// The value rounded to `precision` places (halves away from zero) with exactly that many
// decimals: 0.125 at 2 gives "0.13", 2.5 at 0 gives "3".
QString formatDecimal(double value, int precision);

// The number formatDecimal() writes, read back: the value as a screen shows it, for sending
// (4.2299999999999995 at 2 gives 4.23, whose shortest text is "4.23"). A value that is not
// finite comes back as it is.
double shownDecimal(double value, int precision);

// The shortest text that reads back as the value, without a decimal point for whole numbers
// ("1.5", "3"); no value, or a value that is not finite, gives "0".
QString formatNumber(std::optional<double> value);

// The fraction as a percentage with two decimals ("12.34%"); no value gives "0.0%".
QString formatPercent(std::optional<double> fraction);

// The shared formatter of volumes: a whole number grouped by threes with "'" (1234567 reads
// "1'234'567"), without decimals. A fraction is rounded half to even on the number's shortest
// decimal text (2.5 reads "2", 3.5 reads "4"). The same in every locale; nothing when the value
// cannot be formatted.
std::optional<QString> volumeNumberFormatter(double value);
