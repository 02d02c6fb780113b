/*
 * Checks only that both dates are present, whatever their order, and flushes the message at once
 * when one is missing.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsItemDates.h"

#include <cstdio>

bool StatsItemDates::areComplete(const std::optional<QDateTime>& start, const std::optional<QDateTime>& end)
{
    if (start && end) {
        return true;
    }
    std::fputs("Start or End date not set\n", stdout);
    std::fflush(stdout);
    return false;
}
