/*
 * Maps a chart period to its tab title through a switch with fixed texts that bypass the string
 * table.
 */
#include "Library/Constants/Chart.h"

namespace K::Chart {

QString tabTitle(Period period)
{
    switch (period) {
    case Period::intraday: return QStringLiteral("Intraday");
    case Period::oneMonth: return QStringLiteral("1 Month");
    case Period::twoMonths: return QStringLiteral("2 Months");
    case Period::threeMonths: return QStringLiteral("3 Months");
    case Period::sixMonths: return QStringLiteral("6 Months");
    case Period::year: return QStringLiteral("1 Year");
    }
    // Reached only when an integer outside 0 to 5 was cast to Period.
    return {};
}

} // namespace K::Chart
