// The log file that cannot grow: past the process's file size limit, or on a full disk. File
// logging stops for the run with one line in the system log; the process goes on.
#include "CapturingSystemLogSink.h"

#include "Library/Logger/Logger.h"
#include "Platform/Core/UserDefaults.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

using LogType = Logger::LogType;
using Level = Logger::Level;

UserDefaults& testDefaults()
{
    static QTemporaryDir folder;
    static UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    return defaults;
}

// Lowers the soft file size limit of the process for its life and puts it back after.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isSet() const { return set_; }

private:
    rlimit saved_ {};
    bool set_ = false;
};

class LogFileStopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        filePath_ = folder_.filePath(QString::fromLatin1(Logger::kFileName));
    }

    void TearDown() override
    {
        Logger::configure({ QString(), std::make_shared<CapturingSystemLogSink>(), {}, &testDefaults() });
    }

    void configure()
    {
        systemLog_ = std::make_shared<CapturingSystemLogSink>();
        Logger::configure({ filePath_, systemLog_, {}, &testDefaults() });
        Logger::flush();
    }

    // Many entries, each flushed, so that every one is written on its own.
    static void logEntries(int count)
    {
        for (int i = 0; i < count; ++i) {
            Logger::log(QStringLiteral("entry %1 ").arg(i) + QString(200, QLatin1Char('x')), LogType::default_,
                        Level::info);
            Logger::flush();
        }
    }

    int stopLines() const
    {
        int lines = 0;
        for (const QString& entry : systemLog_->entries()) {
            lines += entry.contains(QLatin1String("File logging stopped")) ? 1 : 0;
        }
        return lines;
    }

    QTemporaryDir folder_;
    QString filePath_;
    std::shared_ptr<CapturingSystemLogSink> systemLog_;
};

} // namespace

// The limit just above what the file holds: the process is not ended by SIGXFSZ, the file stays
// within the limit, and the stop is told once however much more is logged.
TEST_F(LogFileStopTest, FileSizeLimitStopsFileLoggingOnce)
{
    configure();
    const qint64 before = QFileInfo(filePath_).size();
    ASSERT_GT(before, 0);
    {
        const FileSizeLimit limit(rlim_t(before + 1000));
        ASSERT_TRUE(limit.isSet());
        logEntries(20);
        const qint64 stoppedAt = QFileInfo(filePath_).size();
        EXPECT_LE(stoppedAt, before + 1000);
        logEntries(20);
        EXPECT_EQ(QFileInfo(filePath_).size(), stoppedAt);
    }
    EXPECT_EQ(stopLines(), 1) << systemLog_->entries().join(QLatin1Char('\n')).toStdString();
    // Errors still reach the system log.
    Logger::log(QStringLiteral("after the stop"), LogType::default_, Level::error);
    Logger::flush();
    EXPECT_TRUE(systemLog_->entries().last().contains(QLatin1String("after the stop")));
}

// A full disk (the log file is the device that is always full).
TEST_F(LogFileStopTest, FullDiskStopsFileLoggingOnce)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full here";
    }
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), filePath_));
    configure();
    logEntries(5);
    EXPECT_EQ(stopLines(), 1) << systemLog_->entries().join(QLatin1Char('\n')).toStdString();
}
