#pragma once

#include <QDateTime>

#include <optional>

// The rule that news and session items share: an item needs both of its dates.
class StatsItemDates
{
public:
    StatsItemDates() = delete;

    // True when both dates are set; otherwise writes "Start or End date not set" to standard
    // output (not to the application log) and answers false.
    static bool areComplete(const std::optional<QDateTime>& start, const std::optional<QDateTime>& end);
};
