#pragma once

#include <QString>

#include <optional>

// Number texts for the screens. None of them depends on the process locale: "." is the decimal
// separator and nothing is grouped.

// The value rounded to `precision` places (halves away from zero) with exactly that many
// decimals: 0.125 at 2 gives "0.13", 2.5 at 0 gives "3".
QString formatDecimal(double value, int precision);

// The shortest text that reads back as the value, without a decimal point for whole numbers
// ("1.5", "3"); no value, or a value that is not finite, gives "0".
QString formatNumber(std::optional<double> value);

// The fraction as a percentage with two decimals ("12.34%"); no value gives "0.0%".
QString formatPercent(std::optional<double> fraction);
