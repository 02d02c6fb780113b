#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsDatabase.h"

#include "Platform/Core/PrivateFiles.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace {

struct Column {
    const char* name;
    const char* declaration; // type and default; the column added to an older table
};

struct Table {
    const char* name;
    QList<Column> columns;
};

// The schema of the current version. "id" is every table's primary key.
const QList<Table>& schema()
{
    static const QList<Table> tables {
        { "ZELStatsRealm",
          { { "parentId", "TEXT" },
            { "region", "TEXT NOT NULL DEFAULT 'Region'" },
            { "language", "TEXT NOT NULL DEFAULT 'Language'" },
            { "manufacturer", "TEXT NOT NULL DEFAULT 'Manufacturer'" },
            { "device", "TEXT NOT NULL DEFAULT 'Device'" },
            { "deviceType", "TEXT NOT NULL DEFAULT 'DeviceType'" },
            { "os", "TEXT NOT NULL DEFAULT 'OS'" },
            { "appVersion", "TEXT NOT NULL DEFAULT 'AppVersion'" },
            { "localTime", "TEXT NOT NULL DEFAULT 'LocalTime'" },
            { "pushNotificationsEnabled", "INTEGER NOT NULL DEFAULT 0" } } },
        { "RealmNews",
          { { "parentId", "TEXT" },
            { "newsId", "TEXT NOT NULL DEFAULT '0'" },
            { "startDate", "REAL" },
            { "endDate", "REAL" },
            { "_sourceType", "INTEGER NOT NULL DEFAULT 0" } } },
        { "RealmSession",
          { { "parentId", "TEXT" },
            { "connectionType", "TEXT NOT NULL DEFAULT 'Offline'" },
            { "startDate", "REAL" },
            { "endDate", "REAL" } } },
        { "RealmProduct",
          { { "parentId", "TEXT" },
            { "productId", "TEXT NOT NULL DEFAULT '0'" },
            { "_sourceType", "INTEGER NOT NULL DEFAULT 0" },
            { "_eventType", "INTEGER NOT NULL DEFAULT 0" } } },
    };
    return tables;
}

bool exec(QSqlDatabase& database, const QString& statement)
{
    QSqlQuery query(database);
    return query.exec(statement);
}

std::optional<int> userVersion(QSqlDatabase& database)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toInt();
}

QSet<QString> existingColumns(QSqlDatabase& database, const QString& table)
{
    QSet<QString> names;
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) {
        while (query.next()) {
            names.insert(query.value(1).toString());
        }
    }
    return names;
}

// Creates what is missing of the current schema and stamps the version. The statements are
// built from the fixed schema above only.
bool bringUpToDate(QSqlDatabase& database, int version)
{
    return StatsDatabase::write(database, [&] {
        for (const Table& table : schema()) {
            const QString name = QString::fromLatin1(table.name);
            QStringList definitions { QStringLiteral("id TEXT NOT NULL PRIMARY KEY") };
            for (const Column& column : table.columns) {
                definitions.append(QString::fromLatin1(column.name) + QLatin1Char(' ')
                                   + QString::fromLatin1(column.declaration));
            }
            if (!exec(database,
                      QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2)")
                          .arg(name, definitions.join(QStringLiteral(", "))))) {
                return false;
            }
            const QSet<QString> present = existingColumns(database, name);
            for (const Column& column : table.columns) {
                const QString columnName = QString::fromLatin1(column.name);
                if (!present.contains(columnName)
                    && !exec(database,
                             QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2 %3")
                                 .arg(name, columnName, QString::fromLatin1(column.declaration)))) {
                    return false;
                }
            }
        }
        return exec(database, QStringLiteral("PRAGMA user_version = %1").arg(version));
    });
}

// The database and its side files are this user's only. SQLite creates a side file with the mode
// of the database file, so the database is made 0600 before SQLite first opens it; side files
// left more open by an earlier version are restricted.
bool makePrivate(const QString& filePath)
{
    if (!PrivateFiles::createFile(filePath)) {
        return false;
    }
    for (const char* suffix : { "-journal", "-wal", "-shm" }) {
        const QString sideFile = filePath + QLatin1String(suffix);
        if (QFileInfo::exists(sideFile) && !PrivateFiles::restrictFile(sideFile)) {
            return false;
        }
    }
    return true;
}

// One connection per thread, pointed at the configured file.
QString connectionName()
{
    return QStringLiteral("statistics:%1").arg(reinterpret_cast<quintptr>(QThread::currentThread()));
}

} // namespace

std::optional<QSqlDatabase> StatsDatabase::open(const StatsDatabaseConfiguration& configuration)
{
    if (configuration.filePath.isEmpty()) {
        return std::nullopt;
    }
    const QString name = connectionName();
    QSqlDatabase database = QSqlDatabase::database(name, false);
    if (!database.isValid()) {
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    }
    if (database.databaseName() != configuration.filePath) {
        database.close();
        database.setDatabaseName(configuration.filePath);
    }
    if (!database.isOpen()) {
        // A file that cannot be made private (it belongs to another user, say) is not used.
        if (!makePrivate(configuration.filePath) || !database.open()) {
            return std::nullopt;
        }
    }
    // Read on every opening, so that a file replaced or damaged behind the store is noticed.
    const std::optional<int> version = userVersion(database);
    if (!version || *version > configuration.schemaVersion) {
        database.close();
        return std::nullopt;
    }
    if (*version < configuration.schemaVersion && !bringUpToDate(database, configuration.schemaVersion)) {
        database.close();
        return std::nullopt;
    }
    return database;
}

bool StatsDatabase::write(QSqlDatabase& database, const std::function<bool()>& work)
{
    if (!database.transaction()) {
        return false;
    }
    if (work() && database.commit()) {
        return true;
    }
    database.rollback();
    return false;
}
