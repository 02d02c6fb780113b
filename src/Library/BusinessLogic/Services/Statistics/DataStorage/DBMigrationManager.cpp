/*
 * Holds one database configuration for the whole process. setup() replaces it, and
 * defaultConfiguration() returns a copy of it or, while none is set, builds the standard one
 * without storing it.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/DBMigrationManager.h"

#include <QDir>
#include <QStandardPaths>

#include <optional>

namespace {

// Set and read on the main thread only.
std::optional<StatsDatabaseConfiguration>& configured()
{
    static std::optional<StatsDatabaseConfiguration> configuration;
    return configuration;
}

StatsDatabaseConfiguration makeConfiguration(const QString& folder)
{
    return { QDir(folder).filePath(QString::fromLatin1(DBMigrationManager::kFileName)),
             DBMigrationManager::kSchemaVersion };
}

QString applicationDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

void DBMigrationManager::setup()
{
    setup(applicationDataFolder());
}

void DBMigrationManager::setup(const QString& folder)
{
    configured() = makeConfiguration(folder);
}

StatsDatabaseConfiguration DBMigrationManager::defaultConfiguration()
{
    // value_or() evaluates its argument first, so the fallback is built even when a configuration
    // is set.
    return configured().value_or(makeConfiguration(applicationDataFolder()));
}
