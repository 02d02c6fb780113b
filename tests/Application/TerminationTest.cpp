// The application binary ended by a termination signal in the middle of a session: it leaves
// through the platform's termination path, so the session is stored and the log flushed, and
// exits with status 0. Each run is a later start of the same installation (private folders).
#include "Application/FirstFrameReport.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>

namespace {

constexpr int kDeadlineMs = 120000;

QString findFile(const QString& root, const QString& name)
{
    QDirIterator files(root, { name }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

int storedSessions(const QString& databasePath)
{
    int count = -1;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("termination"));
        database.setDatabaseName(databasePath);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM \"RealmSession\" WHERE \"startDate\" IS NOT NULL "
                                          "AND \"endDate\" IS NOT NULL"))
                && query.next()) {
                count = query.value(0).toInt();
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("termination"));
    return count;
}

TEST(Termination, EachTerminationSignalStoresTheSessionFlushesTheLogAndExitsWithZero)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString config = root.filePath(QStringLiteral("config.json"));
    {
        // A service address where nothing listens.
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({ "serverBaseURL": "http://127.0.0.1:9/", "socketsEndpoint": "tcp://127.0.0.1:9",)"
                   R"( "CFBundleShortVersionString": "1.0.0" })");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("PBM_CONFIG_FILE"), config);
    environment.insert(QString::fromLatin1(FirstFrameReport::kEnvironmentVariable), QStringLiteral("1"));

    const struct {
        int signal;
        const char* name;
    } cases[] = { { SIGTERM, "SIGTERM" }, { SIGINT, "SIGINT" }, { SIGHUP, "SIGHUP" } };
    int run = 0;
    for (const auto& c : cases) {
        ++run;
        SCOPED_TRACE(c.name);
        QProcess application;
        application.setProcessEnvironment(environment);
        application.start(QStringLiteral(PROJECT_BINARY_DIR "/src/PrivateBankMarkets"), {});
        ASSERT_TRUE(application.waitForStarted(kDeadlineMs));
        // The first frame is on screen: the launch is over and the session runs.
        bool shown = false;
        while (!shown && application.waitForReadyRead(kDeadlineMs)) {
            shown = application.readAllStandardOutput().contains("first-frame ");
        }
        ASSERT_TRUE(shown) << application.readAllStandardError().toStdString();

        ASSERT_EQ(::kill(static_cast<pid_t>(application.processId()), c.signal), 0);
        ASSERT_TRUE(application.waitForFinished(kDeadlineMs));
        EXPECT_EQ(application.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(application.exitCode(), 0) << application.readAllStandardError().toStdString();

        EXPECT_EQ(storedSessions(findFile(root.path(), QStringLiteral("default.realm"))), run);
        QFile log(findFile(root.path(), QStringLiteral("VYXLogs.txt")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains(QByteArray("Terminating on ") + c.name));
    }
}

} // namespace
