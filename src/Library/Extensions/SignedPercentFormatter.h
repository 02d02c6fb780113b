#pragma once

#include <QString>

// The shared signed-percent formatter for percentage changes: "en_US" digits without grouping,
// exactly two decimals, a "+" or "-" in front and "%" behind ("+1.23%", "-0.50%"; zero reads
// "+0.00%"). The caller passes the percentage itself (a ratio already multiplied by 100). Ties
// round to even on the number's shortest decimal text, so 0.125 reads "+0.12%" and 1.015 reads
// "+1.02%". Built once, on first use, and kept for the life of the process.
QString signedPercentFormatter(double percentage);
