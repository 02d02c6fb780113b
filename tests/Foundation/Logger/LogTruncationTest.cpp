#include "Library/Logger/LogWorker.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/UserDefaults.h"

#include "support/FileModes.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

namespace {

// The application's own log, before anything was logged in this run: emptying it must not write
// the relaunch marker and the first entry that opening the file would write.
TEST(LogTruncation, BeforeTheFirstEntryTheFileIsOnlyEmptied)
{
    if (LogWorker::shared().hasDestinations()) {
        GTEST_SKIP() << "the log of this process has been used already (CTest runs each case alone)";
    }
    const QString key = QString::fromLatin1(Logger::kSettingsKey);
    Logger::saveEnabledLogTypes({});
    const QString path = Logger::logFilePath();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("an earlier run's entries\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    struct stat before {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);

    Logger::flush();
    Logger::truncateLogFile();
    Logger::log(QStringLiteral("switched off"), Logger::LogType::default_, Logger::Level::error);
    Logger::flush();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray());
    struct stat after {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(fileMode(path), 0600);
    EXPECT_FALSE(LogWorker::shared().hasDestinations());
    UserDefaults::standard().remove(key);
}

} // namespace
