#pragma once

#include "Library/Logger/Logger.h"

#include <QList>
#include <QString>

#include <optional>

// The rows of the log settings, in row order; the raw value of a row is its title. Each row
// switches one category of the log.
enum class LogsSettingsTableItem {
    apiRequest,
    apiResponse,
    apiError,
    socketsResponse,
    socketsError,
    notifications,
    statistic,
    other,
};

// "Api requests", "Api responses", "Api errors", "Sockets responses", "Sockets errors",
// "Notifications", "Statistic", "Others".
QString rawValue(LogsSettingsTableItem item);
// Exactly one of the eight titles (case counts); nothing for any other text.
std::optional<LogsSettingsTableItem> logsSettingsTableItemFromRawValue(const QString& raw);
// The rows in row order.
QList<LogsSettingsTableItem> allLogsSettingsTableItems();
// The log category the row switches ("Others": the default one).
Logger::LogType logType(LogsSettingsTableItem item);
