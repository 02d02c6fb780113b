#pragma once

// Shared by the statistics tests: a statistics database in a temporary folder, and a log file
// that the tests read back.

#include "Library/BusinessLogic/Services/Statistics/DataStorage/DBMigrationManager.h"
#include "Library/Logger/Logger.h"
#include "Library/Logger/SystemLogSink.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

// Keeps the system log out of the tests' way; the file destination has every entry.
class DiscardingSystemLogSink : public SystemLogSink
{
public:
    void write(Severity, const QString&) override { }
};

// Points the statistics store at "default.realm" in a fresh folder and the log at a file there.
class StatsStoreFixture
{
public:
    StatsStoreFixture()
    {
        DBMigrationManager::setup(dir.path());
        Logger::configure(
            { dir.filePath(QStringLiteral("log.txt")), std::make_shared<DiscardingSystemLogSink>(), {}, nullptr });
    }

    ~StatsStoreFixture()
    {
        Logger::configure(Logger::Configuration {});
        DBMigrationManager::setup(dir.filePath(QStringLiteral("closed")));
    }

    QString databasePath() const { return DBMigrationManager::defaultConfiguration().filePath; }

    // Everything logged so far.
    QString log() const
    {
        Logger::flush();
        QFile file(dir.filePath(QStringLiteral("log.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The values of one column of a table, in stored order, read with a connection of its own.
    QStringList column(const QString& table, const QString& name, const QString& where = {}) const
    {
        QStringList values;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                              QStringLiteral("stats-test-reader"));
            database.setDatabaseName(databasePath());
            EXPECT_TRUE(database.open());
            QSqlQuery query(database);
            EXPECT_TRUE(query.exec(QStringLiteral("SELECT %1 FROM %2 %3 ORDER BY rowid").arg(name, table, where)))
                << table.toStdString();
            while (query.next()) {
                values.append(query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString());
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("stats-test-reader"));
        return values;
    }

    QTemporaryDir dir;
};
