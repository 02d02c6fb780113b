/*
 * One constant table ties each settings row to its title and its log category, and the functions
 * below read it: by position for a title or a category, by search for a title turned back into a
 * row, and from start to end for the row order.
 */
#include "Controllers/Debug/LogsSettings/UserInterface/View/View/LogsSettingsTableItem.h"

#include <array>

namespace {

struct Row {
    LogsSettingsTableItem item;
    const char* title;
    Logger::LogType type;
};

// The order must be the enum's, since row() indexes by the enum's value: notifications is 5 and
// finds the sixth entry. An entry out of place would give its row another row's title and
// category.
constexpr std::array<Row, 8> kRows { {
    { LogsSettingsTableItem::apiRequest, "Api requests", Logger::LogType::apiRequest },
    { LogsSettingsTableItem::apiResponse, "Api responses", Logger::LogType::apiResponse },
    { LogsSettingsTableItem::apiError, "Api errors", Logger::LogType::apiError },
    { LogsSettingsTableItem::socketsResponse, "Sockets responses", Logger::LogType::socketsResponse },
    { LogsSettingsTableItem::socketsError, "Sockets errors", Logger::LogType::socketsError },
    { LogsSettingsTableItem::notifications, "Notifications", Logger::LogType::notifications },
    { LogsSettingsTableItem::statistic, "Statistic", Logger::LogType::statistic },
    { LogsSettingsTableItem::other, "Others", Logger::LogType::default_ },
} };

const Row& row(LogsSettingsTableItem item)
{
    return kRows[static_cast<std::size_t>(item)];
}

} // namespace

QString rawValue(LogsSettingsTableItem item)
{
    return QString::fromLatin1(row(item).title);
}

std::optional<LogsSettingsTableItem> logsSettingsTableItemFromRawValue(const QString& raw)
{
    for (const Row& candidate : kRows) {
        if (raw == QLatin1String(candidate.title)) {
            return candidate.item;
        }
    }
    return std::nullopt;
}

QList<LogsSettingsTableItem> allLogsSettingsTableItems()
{
    QList<LogsSettingsTableItem> items;
    for (const Row& candidate : kRows) {
        items.append(candidate.item);
    }
    return items;
}

Logger::LogType logType(LogsSettingsTableItem item)
{
    return row(item).type;
}
