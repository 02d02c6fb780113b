// The application binary in private folders: ended by a termination signal in the middle of a
// session, it leaves through the platform's termination path (the session stored, the log
// flushed, status 0); without a secret service it starts all the same. A main thread that never
// gets back to its event loop does not keep the process alive.
#include "Application/FirstFrameReport.h"
#include "Application/TerminationSignals.h"

#include "Library/Logger/Logger.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>
#include <unistd.h>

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

// Private folders for the application binary, and a service address where nothing listens.
class PrivateInstallation
{
public:
    PrivateInstallation()
    {
        const QString runtime = root_.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString config = root_.filePath(QStringLiteral("config.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({ "serverBaseURL": "http://127.0.0.1:9/", "socketsEndpoint": "tcp://127.0.0.1:9",)"
                       R"( "CFBundleShortVersionString": "1.0.0" })");
        }
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), root_.filePath(QStringLiteral("config")));
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), root_.filePath(QStringLiteral("data")));
        environment_.insert(QStringLiteral("XDG_CACHE_HOME"), root_.filePath(QStringLiteral("cache")));
        environment_.insert(QStringLiteral("PBM_CONFIG_FILE"), config);
        environment_.insert(QString::fromLatin1(FirstFrameReport::kEnvironmentVariable), QStringLiteral("1"));
        // A request the launch started may still be under way when the signal comes; what it holds
        // is not torn down before the process ends, and the leak checker would make that the exit
        // status. These tests are about the way out, not about memory at exit.
        QString sanitizerOptions = environment_.value(QStringLiteral("ASAN_OPTIONS"));
        sanitizerOptions += sanitizerOptions.isEmpty() ? QStringLiteral("detect_leaks=0")
                                                       : QStringLiteral(":detect_leaks=0");
        environment_.insert(QStringLiteral("ASAN_OPTIONS"), sanitizerOptions);
    }

    QString path() const { return root_.path(); }
    QProcessEnvironment& environment() { return environment_; }

    // Starts the application binary and waits for its first frame: the launch is over.
    bool launch(QProcess& application)
    {
        application.setProcessEnvironment(environment_);
        application.start(QStringLiteral(PROJECT_BINARY_DIR "/src/PrivateBankMarkets"), {});
        if (!application.waitForStarted(kDeadlineMs)) {
            return false;
        }
        while (application.waitForReadyRead(kDeadlineMs)) {
            if (application.readAllStandardOutput().contains("first-frame ")) {
                return true;
            }
        }
        return false;
    }

    // Ends the application with the signal; whether it left normally with status 0.
    static bool endsWithZero(QProcess& application, int signal)
    {
        return ::kill(static_cast<pid_t>(application.processId()), signal) == 0
            && application.waitForFinished(kDeadlineMs) && application.exitStatus() == QProcess::NormalExit
            && application.exitCode() == 0;
    }

    QByteArray log() const
    {
        QFile file(findFile(root_.path(), QStringLiteral("VYXLogs.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir root_;
    QProcessEnvironment environment_;
};

TEST(Termination, EachTerminationSignalStoresTheSessionFlushesTheLogAndExitsWithZero)
{
    PrivateInstallation installation;
    const struct {
        int signal;
        const char* name;
    } cases[] = { { SIGTERM, "SIGTERM" }, { SIGINT, "SIGINT" }, { SIGHUP, "SIGHUP" } };
    int run = 0;
    for (const auto& c : cases) {
        ++run;
        SCOPED_TRACE(c.name);
        QProcess application;
        ASSERT_TRUE(installation.launch(application)) << application.readAllStandardError().toStdString();
        EXPECT_TRUE(PrivateInstallation::endsWithZero(application, c.signal))
            << application.readAllStandardError().toStdString();
        EXPECT_EQ(storedSessions(findFile(installation.path(), QStringLiteral("default.realm"))), run);
        EXPECT_TRUE(installation.log().contains(QByteArray("Terminating on ") + c.name));
    }
}

// Without a secret service the application starts all the same, and its log says once that
// the keychain is unavailable (a Qt warning of the keychain, which reaches the log).
TEST(Termination, WithoutASecretServiceTheApplicationStartsAndLogsTheOutageOnce)
{
    PrivateInstallation installation;
    installation.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                                      QStringLiteral("unix:path=") + installation.path() + QStringLiteral("/no-bus"));
    QProcess application;
    ASSERT_TRUE(installation.launch(application)) << application.readAllStandardError().toStdString();
    EXPECT_TRUE(PrivateInstallation::endsWithZero(application, SIGTERM))
        << application.readAllStandardError().toStdString();
    EXPECT_EQ(installation.log().count("secret service is unavailable"), 1) << installation.log().toStdString();
}

// Without a runtime folder from the session, the application makes a private one (mode 0700) in
// the temporary folder, which holds its runtime files (the push socket's folder, Qt's), and
// removes it on the way out: neither the home folder nor the temporary folder keeps anything.
TEST(Termination, WithoutARuntimeFolderFromTheSessionNoneIsLeftBehind)
{
    PrivateInstallation installation;
    const QString home = installation.path() + QStringLiteral("/home");
    // A short temporary folder: the push socket's address (at most 107 bytes) lies inside it.
    const QTemporaryDir shortTemporary(QStringLiteral("/tmp/pbm-XXXXXX"));
    ASSERT_TRUE(shortTemporary.isValid());
    const QString temporary = shortTemporary.path();
    ASSERT_TRUE(QDir().mkpath(home));
    installation.environment().remove(QStringLiteral("XDG_RUNTIME_DIR"));
    installation.environment().insert(QStringLiteral("HOME"), home);
    installation.environment().insert(QStringLiteral("TMPDIR"), temporary);
    QProcess application;
    ASSERT_TRUE(installation.launch(application)) << application.readAllStandardError().toStdString();

    const QStringList made = QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1) << made.join(QLatin1Char(' ')).toStdString();
    const QString runtime = QDir(temporary).filePath(made.first());
    EXPECT_EQ(QFileInfo(runtime).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(testwait::waitUntil(
        [&] { return QFileInfo::exists(runtime + QStringLiteral("/private-bank-markets/push.socket")); }));

    EXPECT_TRUE(PrivateInstallation::endsWithZero(application, SIGTERM))
        << application.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QDir(home).entryList({ QStringLiteral(".private-bank-markets*") },
                                   QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// What a run makes for a while is gone once it is no longer needed: the push socket's folder in the
// session's runtime folder when the run ends, and the copy of the log handed to the mail program by
// an earlier run when the next one starts.
TEST(Termination, ARunLeavesNoSocketFolderAndTakesAwayTheLastMailsCopy)
{
    PrivateInstallation installation;
    const QString outgoing = installation.path()
        + QStringLiteral("/data/PrivateBankMarkets/PrivateBankMarkets/outgoing-mail");
    ASSERT_TRUE(QDir().mkpath(outgoing));
    QFile copy(outgoing + QStringLiteral("/VYXLogs.txt"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("the log as it was mailed");
    copy.close();

    QProcess application;
    ASSERT_TRUE(installation.launch(application)) << application.readAllStandardError().toStdString();
    const QString runtime = installation.path() + QStringLiteral("/runtime");
    EXPECT_TRUE(testwait::waitUntil(
        [&] { return QFileInfo::exists(runtime + QStringLiteral("/private-bank-markets/push.socket")); }));
    EXPECT_FALSE(QFileInfo::exists(outgoing));

    EXPECT_TRUE(PrivateInstallation::endsWithZero(application, SIGTERM))
        << application.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(runtime).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The handlers in a child process whose main thread is stuck (it never returns to the event loop,
// as in a long decode): the watchdog ends it by the signal itself; a second signal does at once.
TEST(TerminationDeathTest, AMainThreadThatNeverTakesTheSignalUpIsEndedByIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        int signal;
        int times;
    } cases[] = { { "SIGTERM, main thread stuck", SIGTERM, 1 },
                  { "SIGINT, main thread stuck", SIGINT, 1 },
                  { "SIGHUP twice", SIGHUP, 2 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                TerminationSignals::install();
                for (int i = 0; i < c.times; ++i) {
                    ::kill(::getpid(), c.signal);
                }
                for (;;) {
                    ::pause();
                }
            },
            ::testing::KilledBySignal(c.signal), "");
    }
}

// A termination signal while the log's thread builds an entry that never ends (one took 31 s):
// the way out waits for the log only within the grace, then the process leaves with its status.
TEST(TerminationDeathTest, TheWayOutDoesNotWaitForTheLogsThread)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!Logger::enabledLogTypes().contains(Logger::LogType::apiResponse)) {
                std::_Exit(3);
            }
            TerminationSignals::install();
            auto building = std::make_shared<std::atomic<bool>>(false);
            Logger::logDeferred(
                [building] {
                    *building = true;
                    for (;;) {
                        ::pause();
                    }
                    return QString();
                },
                Logger::LogType::apiResponse, Logger::Level::info);
            while (!building->load()) {
                std::this_thread::yield();
            }
            ::kill(::getpid(), SIGTERM);
            QCoreApplication::exec();
            if (!TerminationSignals::logWrittenInTime()) {
                TerminationSignals::leaveNow(7);
            }
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(7), "");
}

} // namespace
