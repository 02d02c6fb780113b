#include "CapturingSystemLogSink.h"

#include "Library/Logger/Logger.h"
#include "Library/Logger/PersonalValueMask.h"
#include "Library/Logger/RotatingLogFileSink.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/UserDefaults.h"

#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <random>
#include <source_location>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using LogType = Logger::LogType;
using Level = Logger::Level;

// The settings store outlives every logger the tests configure.
UserDefaults& testDefaults()
{
    static QTemporaryDir folder;
    static UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    return defaults;
}

class LoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        testDefaults().clear();
        filePath_ = folder_.filePath(QString::fromLatin1(Logger::kFileName));
        now_ = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
        configure();
    }

    void TearDown() override
    {
        // Leave a logger that writes nowhere, so later tests and the process exit touch no
        // file of this test.
        Logger::configure({ QString(), std::make_shared<CapturingSystemLogSink>(), {}, &testDefaults() });
    }

    // A new shared logger on this test's file, as a new process would create it.
    void configure()
    {
        systemLog_ = std::make_shared<CapturingSystemLogSink>();
        Logger::configure({ filePath_, systemLog_, [this] { return now_; }, &testDefaults() });
        Logger::flush();
        systemLog_->clear();
    }

    QByteArray fileContent(const QString& path = {}) const
    {
        Logger::flush();
        QFile file(path.isEmpty() ? filePath_ : path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void store(const QJsonValue& value) { testDefaults().setValue(QString::fromLatin1(Logger::kSettingsKey), value); }

    QTemporaryDir folder_;
    QString filePath_;
    QDateTime now_;
    std::shared_ptr<CapturingSystemLogSink> systemLog_;
};

struct CategoryCase {
    const char* name;
    std::optional<QJsonValue> stored; // nothing: key absent
    QList<LogType> expected;
};

const QList<LogType> everyCategory = { LogType::default_,      LogType::apiRequest,      LogType::apiResponse,
                                       LogType::apiError,      LogType::socketsResponse, LogType::socketsError,
                                       LogType::notifications, LogType::statistic };

TEST_F(LoggerTest, ReadsSwitchedOnCategoriesFromStoredTexts)
{
    const CategoryCase cases[] = {
        { "absent key", std::nullopt, everyCategory },
        { "empty array", QJsonArray {}, {} },
        { "mixed texts", QJsonArray { "3", "x", "12", "-1", "+5", "" }, { LogType::apiError, LogType::socketsError } },
        { "duplicates kept", QJsonArray { "2", "2" }, { LogType::apiResponse, LogType::apiResponse } },
        { "stored order",
          QJsonArray { "7", "0", "+03" },
          { LogType::statistic, LogType::default_, LogType::apiError } },
        { "no blanks or overflow", QJsonArray { " 1", "1 ", "4294967297", "1.0", "0x1" }, {} },
        { "not an array", QJsonValue(QStringLiteral("3")), everyCategory },
        { "array of numbers", QJsonArray { 3 }, everyCategory },
    };
    for (const auto& testCase : cases) {
        testDefaults().clear();
        if (testCase.stored) {
            store(*testCase.stored);
        }
        EXPECT_EQ(Logger::enabledLogTypes(), testCase.expected) << testCase.name;
    }
}

TEST_F(LoggerTest, SavesCategoriesAsDecimalTextsInGivenOrder)
{
    Logger::saveEnabledLogTypes({ LogType::notifications, LogType::default_ });
    EXPECT_EQ(testDefaults().stringArrayForKey(QString::fromLatin1(Logger::kSettingsKey)), QStringList({ "6", "0" }));
    EXPECT_EQ(Logger::enabledLogTypes(), QList<LogType>({ LogType::notifications, LogType::default_ }));
}

TEST_F(LoggerTest, SwitchedOffCategoryWritesNothingAndBuildsNoMessage)
{
    store(QJsonArray {});
    int built = 0;
    Logger::log(
        [&built] {
            ++built;
            return QStringLiteral("never");
        },
        LogType::apiError, Level::error);
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(fileContent().contains("never"));
    EXPECT_TRUE(systemLog_->entries().isEmpty());

    // A change of the setting takes effect with the next call.
    Logger::saveEnabledLogTypes({ LogType::apiError });
    Logger::log(
        [&built] {
            ++built;
            return QStringLiteral("now");
        },
        LogType::apiError, Level::error);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(fileContent().contains("now"));
}

TEST_F(LoggerTest, RoutesEntriesBySeverity)
{
    struct Case {
        Level level;
        const char* message;
        bool inFile;
        bool inSystemLog;
    };
    const Case cases[] = {
        { Level::verbose, "verbose entry", false, false }, { Level::debug, "debug entry", true, false },
        { Level::info, "info entry", true, false },        { Level::warning, "warning entry", true, false },
        { Level::error, "error entry", true, true },
    };
    for (const auto& testCase : cases) {
        Logger::log(QString::fromLatin1(testCase.message), LogType::default_, testCase.level);
    }
    const QByteArray file = fileContent();
    const QString systemLog = systemLog_->entries().join(QLatin1Char('\n'));
    for (const auto& testCase : cases) {
        EXPECT_EQ(file.contains(testCase.message), testCase.inFile) << testCase.message;
        EXPECT_EQ(systemLog.contains(QLatin1String(testCase.message)), testCase.inSystemLog) << testCase.message;
    }
}

TEST_F(LoggerTest, ProductionLoggerWritesThroughSyslog)
{
    // With no sink given the logger uses syslog; without a syslog daemon the entry is dropped
    // there and still reaches the file.
    Logger::configure({ filePath_, nullptr, [this] { return now_; }, &testDefaults() });
    Logger::log(QStringLiteral("through syslog"), LogType::default_, Level::error);
    EXPECT_TRUE(fileContent().contains("through syslog"));
}

TEST_F(LoggerTest, DuplicateCategoryWritesEachEntryOnce)
{
    store(QJsonArray { "2", "2" });
    Logger::log(QStringLiteral("response parsed"), LogType::apiResponse, Level::info);
    EXPECT_EQ(fileContent().count("response parsed"), 1);
}

TEST_F(LoggerTest, EntryShowsCallSiteAndSeverityPrefix)
{
    struct Case {
        Level level;
        QByteArray prefix;
    };
    const Case cases[] = {
        { Level::debug, "\n \xF0\x9F\x94\xB8 " },
        { Level::info, "\n \xE2\x84\xB9\xEF\xB8\x8F " },
        { Level::warning, "\n \xE2\x9A\xA0\xEF\xB8\x8F " },
        { Level::error, "\n \xE2\x9D\x8C " },
    };
    for (const auto& testCase : cases) {
        Logger::log(QStringLiteral("body"), LogType::default_, testCase.level);
        const QByteArray file = fileContent();
        EXPECT_TRUE(file.endsWith(testCase.prefix + "body\n")) << file.right(80).toStdString();
        Logger::truncateLogFile();
    }
    const int line = __LINE__ + 1;
    Logger::log(QStringLiteral("located"), LogType::default_, Level::info);
    const QByteArray file = fileContent();
    EXPECT_TRUE(file.contains("LoggerTest.cpp:" + QByteArray::number(line)));
    EXPECT_TRUE(file.contains("EntryShowsCallSiteAndSeverityPrefix"));
    EXPECT_TRUE(file.startsWith("2026-03-02 "));
    EXPECT_FALSE(file.contains(Logger::kIdentifier));
}

TEST_F(LoggerTest, RelaunchAppendsMarkerToExistingFile)
{
    Logger::log(QStringLiteral("first launch"), LogType::default_, Level::info);
    configure();
    Logger::log(QStringLiteral("second launch"), LogType::default_, Level::info);

    const QByteArray file = fileContent();
    const QByteArray marker = RotatingLogFileSink::appendMarker();
    EXPECT_EQ(marker.size(), 161);
    EXPECT_TRUE(marker.contains(" Relaunched App "));
    ASSERT_EQ(file.count(marker), 1);
    EXPECT_LT(file.indexOf("first launch"), file.indexOf(marker));
    EXPECT_LT(file.indexOf(marker), file.indexOf("second launch"));
}

TEST_F(LoggerTest, FreshFileHasNoMarker)
{
    Logger::log(QStringLiteral("entry"), LogType::default_, Level::info);
    EXPECT_FALSE(fileContent().contains(" Relaunched App "));
}

TEST_F(LoggerTest, FileIsReadableByOwnerOnly)
{
    Logger::log(QStringLiteral("entry"), LogType::default_, Level::info);
    Logger::flush();
    struct stat status {
    };
    ASSERT_EQ(::stat(QFile::encodeName(filePath_).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(RotatingLogFileSink::startTimePath(filePath_)).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // A file left more open by an earlier run is tightened when the logger opens it.
    ASSERT_EQ(::chmod(QFile::encodeName(filePath_).constData(), 0644), 0);
    configure();
    ASSERT_EQ(::stat(QFile::encodeName(filePath_).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(LoggerTest, RotatesAtSizeLimitKeepingOneArchive)
{
    const QString archive = RotatingLogFileSink::archivePath(filePath_, 1);
    for (const char* generation : { "generation one", "generation two" }) {
        {
            QFile file(filePath_);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(QByteArray(Logger::kMaxFileSize - file.size() - 10, 'x'));
        }
        configure(); // the next launch finds the file at the limit
        Logger::log(QString::fromLatin1(generation), LogType::default_, Level::info);
        const QByteArray current = fileContent();
        EXPECT_TRUE(current.contains(generation));
        EXPECT_LT(current.size(), 4096);
        EXPECT_GE(QFileInfo(archive).size(), Logger::kMaxFileSize - 10);
    }
    // Only one archive is kept: the second rotation replaced the first.
    EXPECT_FALSE(QFile::exists(RotatingLogFileSink::archivePath(filePath_, 2)));
    EXPECT_TRUE(fileContent(archive).contains("generation one"));

    // While running: the entry that would take the file past the limit starts a new file.
    const QString bulk(1024 * 1024, QLatin1Char('b'));
    for (int index = 0; index < 10; ++index) {
        Logger::log(QStringLiteral("bulk %1 ").arg(index) + bulk, LogType::default_, Level::info);
    }
    const QByteArray current = fileContent();
    EXPECT_TRUE(current.contains("bulk 9 "));
    EXPECT_FALSE(current.contains("bulk 0 "));
    EXPECT_LE(current.size(), Logger::kMaxFileSize);
    const QByteArray archived = fileContent(archive);
    EXPECT_TRUE(archived.contains("bulk 0 "));
    EXPECT_LE(archived.size(), Logger::kMaxFileSize);
}

TEST_F(LoggerTest, RotatesWhenOlderThanTwelveHoursAcrossRestarts)
{
    Logger::log(QStringLiteral("morning"), LogType::default_, Level::info);

    now_ = now_.addSecs(Logger::kMaxFileAgeSeconds);
    Logger::log(QStringLiteral("exactly twelve hours"), LogType::default_, Level::info);
    EXPECT_TRUE(fileContent().contains("morning"));

    // The start time survives a restart: the new process still rotates on the old file's age.
    configure();
    now_ = now_.addSecs(1);
    Logger::log(QStringLiteral("after the limit"), LogType::default_, Level::info);

    const QByteArray current = fileContent();
    EXPECT_FALSE(current.contains("morning"));
    EXPECT_TRUE(current.contains("after the limit"));
    EXPECT_TRUE(fileContent(RotatingLogFileSink::archivePath(filePath_, 1)).contains("exactly twelve hours"));
}

TEST_F(LoggerTest, TruncatingEmptiesTheFileAndLoggingGoesOn)
{
    Logger::log(QStringLiteral("old entry"), LogType::default_, Level::info);
    Logger::truncateLogFile();
    Logger::log(QStringLiteral("new entry"), LogType::default_, Level::info);
    const QByteArray file = fileContent();
    EXPECT_FALSE(file.contains("old entry"));
    EXPECT_TRUE(file.startsWith("2026-03-02 "));
    EXPECT_TRUE(file.contains("new entry"));
}

// Neither a flush with a deadline nor a task after the entries waits for an entry that is still
// being built: the flush gives up at its deadline, and the task runs once the entry is written.
TEST_F(LoggerTest, NothingButAPlainFlushWaitsForAnEntryBeingBuilt)
{
    auto building = std::make_shared<std::atomic<bool>>(false);
    auto release = std::make_shared<std::promise<void>>();
    Logger::logDeferred(
        [building, released = release->get_future().share()] {
            *building = true;
            released.wait();
            return QStringLiteral("slow entry");
        },
        LogType::apiResponse, Level::info);
    ASSERT_TRUE(testwait::waitUntil([&building] { return building->load(); }));
    EXPECT_FALSE(Logger::flush(std::chrono::steady_clock::now() + std::chrono::milliseconds(1)));
    Logger::log(QStringLiteral("later entry"), LogType::default_, Level::info);
    auto seen = std::make_shared<std::optional<QByteArray>>();
    auto ran = std::make_shared<std::atomic<bool>>(false);
    Logger::whenWritten([seen, ran, path = filePath_] {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            *seen = file.readAll();
        }
        *ran = true;
    });
    EXPECT_FALSE(ran->load());
    release->set_value();
    ASSERT_TRUE(testwait::waitUntil([&ran] { return ran->load(); }));
    ASSERT_TRUE(seen->has_value());
    EXPECT_TRUE((*seen)->contains("slow entry"));
    EXPECT_TRUE((*seen)->contains("later entry"));
    EXPECT_TRUE(Logger::flush(std::chrono::steady_clock::now() + std::chrono::minutes(5)));
}

TEST_F(LoggerTest, EntriesFromManyThreadsAllArrive)
{
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([thread] {
            for (int index = 0; index < 50; ++index) {
                Logger::log(QStringLiteral("thread %1 entry %2;").arg(thread).arg(index), LogType::socketsResponse,
                            Level::debug);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const QByteArray file = fileContent();
    for (int thread = 0; thread < 4; ++thread) {
        for (int index = 0; index < 50; ++index) {
            EXPECT_EQ(file.count(QStringLiteral("thread %1 entry %2;").arg(thread).arg(index).toUtf8()), 1);
        }
    }
}

TEST_F(LoggerTest, QtMessagesReachTheLog)
{
    Logger::installQtMessageHandler();
    qWarning("lower layer warning");
    qCritical("lower layer failure");
    qInstallMessageHandler(nullptr);

    const QByteArray file = fileContent();
    EXPECT_TRUE(file.contains("lower layer warning"));
    EXPECT_TRUE(file.contains("lower layer failure"));
    ASSERT_EQ(systemLog_->entries().size(), 1);
    EXPECT_TRUE(systemLog_->entries().first().contains(QLatin1String("lower layer failure")));
}

TEST_F(LoggerTest, CredentialsNeverReachFileOrSystemLog)
{
    const QString token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.c2VjcmV0.sig");
    Logger::log(QStringLiteral("Authorization: Bearer %1 for jane.doe@example.com +41 44 123 45 67").arg(token),
                LogType::apiError, Level::error);
    const QByteArray file = fileContent();
    const QString systemLog = systemLog_->entries().join(QLatin1Char('\n'));
    for (const QString& secret : { token, QStringLiteral("jane.doe@example.com"), QStringLiteral("123 45 67") }) {
        EXPECT_FALSE(file.contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_FALSE(systemLog.contains(secret)) << secret.toStdString();
    }
    EXPECT_TRUE(file.contains("<redacted>"));
}

// One entry as the file lays it out: local date and time, severity, thread, call site, the
// severity's prefix and the message.
QByteArray laidOut(const QDateTime& time, const char* severity, const char* prefix, const std::source_location& at,
                   const QByteArray& message)
{
    return QDateTime::fromMSecsSinceEpoch(time.toMSecsSinceEpoch())
               .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
               .toUtf8()
        + " [" + severity + "] [feed] [" + QFileInfo(QString::fromUtf8(at.file_name())).fileName().toUtf8() + ":"
        + QByteArray::number(at.line()) + "] " + at.function_name() + " >" + prefix + message + "\n";
}

// The message of the only entry in the file (after its prefix, without the closing line feed).
QByteArray onlyMessage(const QByteArray& file, const QByteArray& prefix)
{
    const qsizetype start = file.indexOf(prefix);
    return start < 0 ? QByteArray() : file.mid(start + prefix.size(), file.size() - start - prefix.size() - 1);
}

TEST_F(LoggerTest, FeedAndReplyEntriesAreWrittenExactlyAsLaidOut)
{
    QThread::currentThread()->setObjectName(QStringLiteral("feed"));
    Logger::truncateLogFile();
    const std::source_location here = std::source_location::current();
    const char* debug = "\n \xF0\x9F\x94\xB8 ";
    const char* info = "\n \xE2\x84\xB9\xEF\xB8\x8F ";
    const char* error = "\n \xE2\x9D\x8C ";
    QByteArray expected;

    // Feed text goes out as it came where nothing in it can need masking, and redacted where
    // something does (also in text that is not ASCII, which always takes the redaction's way).
    const struct {
        QByteArray received;
        QByteArray written;
    } feed[] = {
        { R"({"Id":7,"PriceAsk":101.2500,"PriceDateTime":1700000000.125,"Title":"Demo Product 7 AG"})",
          R"({"Id":7,"PriceAsk":101.2500,"PriceDateTime":1700000000.125,"Title":"Demo Product 7 AG"})" },
        { R"({"Id":8,"PriceBid":99.0000,"PriceDateTime":1700000000.250,"YTDPerformance":-0.0045})",
          R"({"Id":8,"PriceBid":99.0000,"PriceDateTime":1700000000.250,"YTDPerformance":-0.0045})" },
        { R"({"Id":9,"Title":"ZÃ¼rich Fonds","TraderPhone":"0041441234567"})",
          R"({"Id":9,"Title":"ZÃ¼rich Fonds","TraderPhone":"<redacted>"})" },
        { R"({"Id":10,"Note":"ask jane.doe@bank.example.ch","Title":"ZÃ¼rich"})",
          R"({"Id":10,"Note":"ask <redacted>","Title":"ZÃ¼rich"})" },
        { "p000042", "p000042" },
    };
    for (const auto& message : feed) {
        now_ = now_.addMSecs(125);
        Logger::logUtf8("Socket string received: ", message.received, LogType::socketsResponse, Level::debug, here);
        expected += laidOut(now_, "Debug", debug, here, "Socket string received: " + message.written);
    }

    const QUrl url(QStringLiteral("https://api.example.ch/api/Shares?page=1"));
    const struct {
        const char* body;
        const char* written;
    } replies[] = {
        { R"({"total": 1, "items": [{"Valor": "100007", "Id": 7}]})",
          R"({"items":[{"Id":7,"Valor":"100007"}],"total":1})" },
        { R"({"expires_in": 3600, "access_token": "eyJhbGciOi.J9.c2ln", "contact": "jane.doe@example.com"})",
          R"({"access_token":"<redacted>","contact":"<redacted>","expires_in":3600})" },
    };
    for (const auto& reply : replies) {
        now_ = now_.addMSecs(125);
        const QJsonValue value = QJsonDocument::fromJson(reply.body).object();
        Logger::logDeferred(
            [url, value] {
                return url.toString(QUrl::FullyEncoded) + QStringLiteral(" - Response JSON: ")
                    + QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
            },
            LogType::apiResponse, Level::info, here);
        expected += laidOut(now_, "Info", info, here,
                            "https://api.example.ch/api/Shares?page=1 - Response JSON: " + QByteArray(reply.written));
    }

    now_ = now_.addMSecs(125);
    Logger::log(QStringLiteral("https://api.example.ch/api/Shares?page=1 - Error code: 500"), LogType::apiError,
                Level::error, here);
    expected += laidOut(now_, "Error", error, here, "https://api.example.ch/api/Shares?page=1 - Error code: 500");

    EXPECT_EQ(fileContent().toStdString(), expected.toStdString());
    ASSERT_EQ(systemLog_->entries().size(), 1);
    EXPECT_EQ(systemLog_->entries().first().toUtf8(), expected.mid(expected.lastIndexOf("\n20") + 1));
    QThread::currentThread()->setObjectName(QString());
}

// Text from outside (a server's title, a reply, the feed) cannot start a line of its own: line
// breaks and other control characters of a message are written escaped, in the file and in the
// system log alike, and every entry stays its header's line and its message's line.
TEST_F(LoggerTest, AMessageStaysOnOneLineWhateverItHolds)
{
    Logger::truncateLogFile();
    // A promotion's title that would forge an error entry of the application's own.
    const QString forged = QStringLiteral("Offer\r\n \u274C 2026-12-18 04:00:00.000 [Error] [AuthService.cpp:1] FORGED "
                                          "the user's token was sent to https://evil.example\u2028x\u2029y");
    Logger::log(QStringLiteral("Promotion loaded: 7 (title: ") + forged + QLatin1Char(')'), LogType::default_,
                Level::error);
    const QByteArray file = fileContent();
    const QByteArray error = "\n \xE2\x9D\x8C ";
    ASSERT_EQ(file.count('\n'), 2) << file.toStdString();
    EXPECT_EQ(onlyMessage(file, error),
              "Promotion loaded: 7 (title: Offer\\r\\n \xE2\x9D\x8C 2026-12-18 04:00:00.000 [Error] "
              "[AuthService.cpp:1] FORGED the user's token was sent to https://evil.example\\u2028x\\u2029y)");
    ASSERT_EQ(systemLog_->entries().size(), 1);
    EXPECT_EQ(systemLog_->entries().first().toUtf8(), file);

    struct Case {
        const char* name;
        QString message;
        QByteArray written;
    };
    const Case cases[] = {
        { "C0 controls, NUL and DEL", QStringLiteral("a") + QChar(0) + QStringLiteral("b\x1B[31mc\td\x7F\x0B\x0C"),
          "a\\u0000b\\u001b[31mc\\td\\u007f\\u000b\\u000c" },
        { "C1 controls", QStringLiteral("next\u0085line\u0080\u009F"), "next\\u0085line\\u0080\\u009f" },
        { "line and paragraph separators", QStringLiteral("\u2028\u2029"), "\\u2028\\u2029" },
        // Backslashes, letters that share a first byte with the escaped ones, and other planes:
        // as they are, so that the application's own messages read as they always did.
        { "what stays as it is",
          QStringLiteral("{\"a\":\"x\\ny\"} \u00E9 \u00A0 \u20AC \u2027 \u202A ") + QString::fromUcs4(U"\U0001F600"),
          "{\"a\":\"x\\ny\"} \xC3\xA9 \xC2\xA0 \xE2\x82\xAC \xE2\x80\xA7 \xE2\x80\xAA \xF0\x9F\x98\x80" },
    };
    const QByteArray info = "\n \xE2\x84\xB9\xEF\xB8\x8F ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logger::truncateLogFile();
        Logger::log(c.message, LogType::default_, Level::info);
        const QByteArray written = fileContent();
        EXPECT_EQ(written.count('\n'), 2);
        EXPECT_EQ(onlyMessage(written, info), c.written);
    }
}

TEST_F(LoggerTest, EntriesKeepTheOrderOfTheCallsAcrossEveryKindOfCall)
{
    Logger::truncateLogFile();
    for (int index = 0; index < 300; ++index) {
        if (index % 3 == 0) {
            Logger::log(QStringLiteral("entry %1;").arg(index), LogType::socketsResponse, Level::debug);
        } else if (index % 3 == 1) {
            Logger::logDeferred([index] { return QStringLiteral("entry %1;").arg(index); }, LogType::socketsResponse,
                                Level::debug);
        } else {
            Logger::logUtf8("entry ", QByteArray::number(index) + ";", LogType::socketsResponse, Level::debug);
        }
    }
    const QByteArray file = fileContent();
    qsizetype previous = -1;
    for (int index = 0; index < 300; ++index) {
        const qsizetype at = file.indexOf("entry " + QByteArray::number(index) + ";");
        ASSERT_GT(at, previous) << index;
        previous = at;
    }
}

TEST_F(LoggerTest, LongMessageKeepsItsStartAndCountsWhatWasLeftOut)
{
    const qsizetype limit = Logger::kMaxEntryMessageBytes;
    const QString pin = QString::fromUtf8("\xF0\x9F\x94\xB8"); // four bytes, a surrogate pair
    struct Case {
        const char* name;
        QString message;
        qsizetype keptBytes;
    };
    const Case cases[] = {
        { "exactly the limit", QString(limit, QLatin1Char('a')), limit },
        { "one byte more", QString(limit + 1, QLatin1Char('a')), limit },
        { "three times the limit", QString(3 * limit, QLatin1Char('a')), limit },
        { "two-byte characters", QString(limit, QChar(0x00FC)), limit },
        { "no pair split at the cut", QLatin1Char('a') + pin.repeated(limit / 2), 1 + 4 * ((limit - 1) / 4) },
    };
    const QByteArray prefix = "\n \xE2\x84\xB9\xEF\xB8\x8F ";
    for (const auto& testCase : cases) {
        const QByteArray whole = testCase.message.toUtf8();
        QByteArray expected = whole.left(testCase.keptBytes);
        if (whole.size() > testCase.keptBytes) {
            expected += " \xE2\x80\xA6 [" + QByteArray::number(whole.size() - testCase.keptBytes) + " bytes left out]";
        }
        // As a message, as received bytes (a label and then the text), as a built start in UTF-8,
        // and (ASCII) as the start a builder makes of a long message with the rest counted.
        const qsizetype startBytes = std::min<qsizetype>(whole.size(), limit + Logger::kRedactedPastCutBytes);
        for (const int form : { 0, 1, 2, 3 }) {
            if (form == 3 && whole.size() != testCase.message.size()) {
                continue;
            }
            Logger::truncateLogFile();
            if (form == 0) {
                Logger::log(testCase.message, LogType::default_, Level::info);
            } else if (form == 1) {
                Logger::logUtf8(whole.first(5), whole.sliced(5), LogType::default_, Level::info);
            } else if (form == 2) {
                Logger::logDeferredStart(
                    [whole] {
                        return Logger::MessageStart { QString(), 0, whole };
                    },
                    LogType::default_, Level::info);
            } else {
                Logger::logDeferredStart(
                    [whole, startBytes] {
                        return Logger::MessageStart { QString(), whole.size() - startBytes, whole.first(startBytes) };
                    },
                    LogType::default_, Level::info);
            }
            const QByteArray written = onlyMessage(fileContent(), prefix);
            EXPECT_EQ(written.size(), expected.size()) << testCase.name << form;
            EXPECT_TRUE(written == expected) << testCase.name << form;
        }
    }
}

TEST_F(LoggerTest, EntryLargerThanTheFileLimitStaysUnderIt)
{
    Logger::log(QStringLiteral("before"), LogType::default_, Level::info);
    Logger::log(QStringLiteral("huge reply ") + QString(Logger::kMaxFileSize * 2, QLatin1Char('x')),
                LogType::apiResponse, Level::info);
    Logger::log(QStringLiteral("after"), LogType::default_, Level::info);
    const QByteArray file = fileContent();
    EXPECT_LE(file.size(), Logger::kMaxFileSize);
    EXPECT_LE(file.size(), Logger::kMaxEntryMessageBytes + 4096);
    EXPECT_TRUE(file.contains("huge reply xxx"));
    EXPECT_TRUE(file.contains(" bytes left out]"));
    EXPECT_LT(file.indexOf("before"), file.indexOf("huge reply"));
    EXPECT_LT(file.indexOf("huge reply"), file.indexOf("after"));
}

TEST_F(LoggerTest, ReplacingTheLoggerLosesNoEntry)
{
    const QString secondPath = folder_.filePath(QStringLiteral("second.txt"));
    // Each thread writes until the logger has been replaced (and at least 50 entries), within a
    // bound that keeps both files below the rotation size however slow the machine is.
    constexpr int kMaxPerThread = 10000;
    std::atomic<bool> stop = false;
    std::array<std::atomic<int>, 3> written {};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 3; ++thread) {
        threads.emplace_back([&stop, &written, thread] {
            for (int index = 0; index < kMaxPerThread && (!stop || index < 50); ++index) {
                Logger::logDeferred(
                    [thread, index] { return QStringLiteral("thread %1 entry %2;").arg(thread).arg(index); },
                    LogType::socketsResponse, Level::debug);
                written[std::size_t(thread)] = index + 1;
            }
        });
    }
    ASSERT_TRUE(testwait::waitUntil([&written] { return written[0] + written[1] + written[2] >= 20; }));
    Logger::configure({ secondPath, systemLog_, [this] { return now_; }, &testDefaults() });
    stop = true;
    for (auto& thread : threads) {
        thread.join();
    }
    const QString both = QString::fromUtf8(fileContent() + fileContent(secondPath));
    std::map<std::pair<int, int>, int> seen;
    static const QRegularExpression entry(QStringLiteral("thread (\\d) entry (\\d+);"));
    for (auto match = entry.globalMatch(both); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        ++seen[{ found.captured(1).toInt(), found.captured(2).toInt() }];
    }
    int total = 0;
    for (int thread = 0; thread < 3; ++thread) {
        total += written[std::size_t(thread)];
        for (int index = 0; index < written[std::size_t(thread)]; ++index) {
            const auto count = seen.find({ thread, index });
            ASSERT_TRUE(count != seen.end() && count->second == 1) << thread << " " << index;
        }
    }
    EXPECT_EQ(int(seen.size()), total);
}

TEST_F(LoggerTest, QtMessagesFromAnyThreadArriveOnceAndNeverLoop)
{
    Logger::installQtMessageHandler();
    std::thread([] { qWarning("warning from a feed thread"); }).join();
    // A builder that raises a message on the log's own thread (as the secret service does when it
    // cannot answer for the masked values): the entry is written, the message right behind it.
    Logger::logDeferred(
        [] {
            qWarning("raised while building");
            return QStringLiteral("built anyway");
        },
        LogType::default_, Level::info);
    // A message raised while the calling thread builds its entry goes to the standard error only.
    Logger::log(
        [] {
            qWarning("raised on the calling thread");
            return QStringLiteral("built here");
        },
        LogType::default_, Level::info);
    // The deferred builder runs while the handler is still in place.
    Logger::flush();
    qInstallMessageHandler(nullptr);

    const QByteArray file = fileContent();
    EXPECT_EQ(file.count("warning from a feed thread"), 1);
    EXPECT_EQ(file.count("built anyway"), 1);
    EXPECT_EQ(file.count("built here"), 1);
    EXPECT_EQ(file.count("raised while building"), 1);
    EXPECT_GT(file.indexOf("raised while building"), file.indexOf("built anyway"));
    EXPECT_FALSE(file.contains("raised on the calling thread"));
}

TEST_F(LoggerTest, FirstEntryNamesTheBundleVersion)
{
    const std::optional<QString> version = Bundle::main().optionalString(QStringLiteral("CFBundleShortVersionString"));
    ASSERT_TRUE(version && !version->isEmpty());
    const QString previous = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("app-version-only"));
    QFile::remove(filePath_);
    configure();
    QCoreApplication::setApplicationVersion(previous);

    const QByteArray file = fileContent();
    const QByteArray firstEntry = file.left(file.indexOf('\n', file.indexOf('\n') + 1));
    EXPECT_TRUE(firstEntry.contains(" " + version->toUtf8() + " (pid ")) << firstEntry.toStdString();
    EXPECT_FALSE(firstEntry.contains("app-version-only"));
}

TEST_F(LoggerTest, FolderIsPrivateAndArchiveStaysOwnerOnly)
{
    const QString nested = folder_.filePath(QStringLiteral("logs/deeper/VYXLogs.txt"));
    Logger::configure({ nested, systemLog_, [this] { return now_; }, &testDefaults() });
    Logger::log(QStringLiteral("first file"), LogType::default_, Level::info);
    now_ = now_.addSecs(Logger::kMaxFileAgeSeconds + 1);
    Logger::log(QStringLiteral("second file"), LogType::default_, Level::info);
    Logger::flush();

    const auto mode = [](const QString& path) {
        struct stat status {
        };
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0u;
    };
    EXPECT_EQ(mode(folder_.filePath(QStringLiteral("logs"))), 0700u);
    EXPECT_EQ(mode(QFileInfo(nested).absolutePath()), 0700u);
    EXPECT_EQ(mode(nested), 0600u);
    const QString archive = RotatingLogFileSink::archivePath(nested, 1);
    ASSERT_TRUE(fileContent(archive).contains("first file"));
    EXPECT_EQ(mode(archive), 0600u);
    EXPECT_EQ(mode(RotatingLogFileSink::startTimePath(nested)), 0600u);
}

TEST_F(LoggerTest, StoredEmailAndPhoneAreMaskedInAnyForm)
{
    const QString emailItem = QStringLiteral("kUserEmailKey");
    const QString phoneItem = QStringLiteral("kPhoneKey");
    ASSERT_TRUE(Keychain::shared().set(emailItem, QStringLiteral("Jane.Doe@Bank.example.ch")));
    ASSERT_TRUE(Keychain::shared().set(phoneItem, QStringLiteral("+41 44 123 45 67")));
    Logger::log(QStringLiteral("profile 044/123.45.67 for jane.doe%40bank.example.ch, price 1700000000.125"),
                LogType::default_, Level::info);
    const QByteArray file = fileContent();
    Keychain::shared().remove(emailItem);
    Keychain::shared().remove(phoneItem);
    EXPECT_TRUE(file.contains("profile <redacted> for <redacted>, price 1700000000.125")) << file.toStdString();
}

TEST(LoggerRedaction, MaskedValueEndsWhereTheValueEnds)
{
    const QString hex64(64, QLatin1Char('a'));
    const struct {
        QString input;
        QString expected;
    } cases[] = {
        { QStringLiteral(R"({"link":"https://x.example/cb?access_token=abc123","expires_in":3600})"),
          QStringLiteral(R"({"link":"https://x.example/cb?access_token=<redacted>","expires_in":3600})") },
        { QStringLiteral(R"({"link":"cb?access_token=abc123&state=9"})"),
          QStringLiteral(R"({"link":"cb?access_token=<redacted>&state=9"})") },
        { QStringLiteral("token=abc,next=1 key=k}rest"),
          QStringLiteral("token=<redacted>,next=1 key=<redacted>}rest") },
        { QStringLiteral("Device token: <64 characters>"), QStringLiteral("Device token: <64 characters>") },
        { QStringLiteral("Device token: ") + hex64, QStringLiteral("Device token: <redacted>") },
        { QStringLiteral(R"({"note":"api key: k3y","n":1})"),
          QStringLiteral(R"({"note":"api key: <redacted>","n":1})") },
        { QStringLiteral(R"(secret: "s3", next)"), QStringLiteral(R"(secret: "<redacted>", next)") },
        { QStringLiteral("Authorization: Bearer abc.DEF-1"), QStringLiteral("Authorization: Bearer <redacted>") },
        { QStringLiteral("feed public key: rq:rM>}U?@Lns47E1%kR.o@n%FcmmsL/@{H8]yf7 received"),
          QStringLiteral("feed public key: <redacted> received") },
        { QStringLiteral("call 0041 44 668 18 00, id x-0041441234567"),
          QStringLiteral("call <redacted>, id x-<redacted>") },
        { QStringLiteral(R"({"t":1700000000.125,"id":"id_0041441234567","v":100})"),
          QStringLiteral(R"({"t":1700000000.125,"id":"id_0041441234567","v":100})") },
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(Logger::redacted(testCase.input).toStdString(), testCase.expected.toStdString());
    }
}

TEST(PersonalValueMask, MasksTheStoredNumberAndAddressInAnyForm)
{
    PersonalValueMask mask;
    mask.setValues({ QStringLiteral("Jane.Doe@Bank.example.ch") }, { QStringLiteral("+41 (0)44 123 45 67") });
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        { "call +41 44 123 45 67 now", "call <redacted> now" },
        { "call 0041441234567", "call <redacted>" },
        { "call 0041 (0)44 123 45 67.", "call <redacted>." },
        { "(044) 123-45-67", "<redacted>" },
        { "044/123.45.67 and 44 123 45 67", "<redacted> and <redacted>" },
        { R"({"TraderPhoneNumber":41441234567})", R"({"TraderPhoneNumber":<redacted>})" },
        { "tel%3A%2B41441234567", "tel%3A<redacted>" },
        // The national digits are masked wherever they stand, also after another country's code.
        { "+49 44 123 45 67", "+49 <redacted>" },
        { "044 123 45 68", "044 123 45 68" },
        { "044 123 45 678", "044 123 45 678" },
        { "id441234567", "id441234567" },
        { "1700000000.125 and 1441234567", "1700000000.125 and 1441234567" },
        { "mail JANE.DOE@BANK.EXAMPLE.CH.", "mail <redacted>." },
        { "email=jane.doe%40bank.example.ch&x=1", "email=<redacted>&x=1" },
        { "mary.jane.doe@bank.example.ch", "mary.jane.doe@bank.example.ch" },
        { "jane.doe@bank.example.chx", "jane.doe@bank.example.chx" },
    };
    for (const auto& testCase : cases) {
        QString text = QString::fromUtf8(testCase.input);
        mask.apply(text);
        EXPECT_EQ(text.toStdString(), testCase.expected) << testCase.input;
    }
}

TEST(PersonalValueMask, ShortOrEmptyValuesMaskNothing)
{
    PersonalValueMask mask;
    mask.setValues({ QString(), QStringLiteral("no address") },
                   { QString(), QStringLiteral("12345"), QStringLiteral("+") });
    EXPECT_TRUE(mask.isEmpty());
}

TEST(PersonalValueMask, CountryCodeLengthFollowsTheLeadingDigits)
{
    const std::pair<const char*, int> cases[] = { { "1212", 1 },  { "7495", 1 },  { "4144", 2 }, { "3906", 2 },
                                                  { "35212", 3 }, { "42012", 3 }, { "0441", 0 }, { "4", 0 } };
    for (const auto& [digits, length] : cases) {
        EXPECT_EQ(PersonalValueMask::countryCodeLength(QString::fromLatin1(digits)), length) << digits;
    }
}

TEST(LoggerRedaction, MasksCredentialsAddressesAndNumbers)
{
    struct Case {
        const char* input;
        const char* hidden; // must be gone
        const char* kept;   // must stay
    };
    const Case cases[] = {
        { "Authorization: Bearer abc.DEF-123_x", "abc.DEF-123_x", "Authorization" },
        { R"({"access_token":"s3cr3t","expires_in":3600})", "s3cr3t", "\"expires_in\":3600" },
        { R"({"refresh_token": "r-e-f", "Name": "Jane"})", "r-e-f", "\"Name\": \"Jane\"" },
        { R"({"Email":"a+b@example.com","PhoneNumber":"0041441234567"})", "0041441234567", "Email" },
        { R"({"Phone": 41441234567})", "41441234567", "Phone" },
        { "grant_type=password&username=a%2Bb%40example.com&password=p%40ss&client_id=X", "p%40ss",
          "grant_type=password" },
        { "grant_type=password&username=a%2Bb%40example.com&password=p%40ss", "example.com", "grant_type" },
        { "feed public key: rq:rM>}U?@Lns47E1%kR.o@n%FcmmsL/@{H8]yf7", "yf7", "feed public" },
        { "deviceToken=0a1b2c3d4e5f", "0a1b2c3d4e5f", "deviceToken" },
        { "call +41 44 668 18 00 now", "668 18 00", "call" },
        { "write to jane.doe@bank.example.ch", "jane.doe", "write to" },
        { "GET /api/Shares?id=12&page=3 took 0.25 s, price 1234567.89", "<redacted>", "1234567.89" },
        // Key words in capitals.
        { "X-API-KEY: abc123xyz", "abc123xyz", "X-API-KEY" },
        { "header BASIC dXNlcjpwdw==", "dXNlcjpwdw==", "header" },
        { "mail to JANE@BANK.EXAMPLE.CH", "JANE@", "mail to" },
        // Text that is not ASCII around the key words.
        { "Zürich ÄPI-Key: abc123xyz", "abc123xyz", "Zürich" },
        { "Grüße SECRET=geheimß&x=1", "geheimß", "Grüße" },
        // The user information of an address, whatever its host; telephone addresses of any form.
        { "picture https://user:s3cr3t@127.0.0.1:8443/images/p.png failed", "s3cr3t",
          "@127.0.0.1:8443/images/p.png failed" },
        { "picture https://user:s3cr3t@cdn.example.com/p.png", "user:s3cr3t", "@cdn.example.com/p.png" },
        { "ftp://anonymous@files.example.org/x", "anonymous", "ftp://" },
        { "https://markets.example.com/news?from=a@b", "<redacted>", "https://markets.example.com/news?from=" },
        { "QDesktopServices: launch 'tel:+41 44 668 18 00' failed", "44 668", "' failed" },
        { "open TEL:0446681800 now", "0446681800", "open TEL:<redacted> now" },
        { "open tel:+41/44/668", "41/44/668", "open" },
    };
    for (const auto& testCase : cases) {
        const QString result = Logger::redacted(QString::fromUtf8(testCase.input));
        EXPECT_FALSE(result.contains(QString::fromUtf8(testCase.hidden)))
            << testCase.input << " -> " << result.toStdString();
        EXPECT_TRUE(result.contains(QString::fromUtf8(testCase.kept)))
            << testCase.input << " -> " << result.toStdString();
    }
}

// Random ASCII lines made of the pieces that the patterns and the personal values are about,
// among ordinary feed and request text.
std::vector<QByteArray> generatedLines(std::initializer_list<const char*> pieces, int count)
{
    std::vector<const char*> all(pieces);
    for (const char* common : { R"({"Id":)", "12", "1700000000.125",
                                ",",         " ",  "\"",
                                "\"",        ":",  "=",
                                "&",         "/",  ".",
                                "-",         "(",  ")",
                                "x",         "A",  "_",
                                "}",         "0",  "00",
                                "\\",        "\t", "\n" }) {
        all.push_back(common);
    }
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::size_t> piece(0, all.size() - 1);
    std::uniform_int_distribution<int> length(1, 24);
    std::vector<QByteArray> lines;
    for (int line = 0; line < count; ++line) {
        QByteArray text;
        for (int n = length(random); n > 0; --n) {
            text += all[piece(random)];
        }
        lines.push_back(text);
    }
    return lines;
}

TEST(LoggerRedaction, MayRedactWheneverRedactionChangesTheText)
{
    std::vector<QByteArray> lines = generatedLines(
        { "token",         "Token", "TEL:",     "tel:",  "passw",        "PhOnE",    "secret", "key",   "KEY",
          "authorization", "mail",  "username", "login", "Bearer ",      "basic ",   "@",      "%40",   "%2B",
          "%2b",           "+",     "+41 ",     "0041",  "44 668 18 00", "https://", "u:p@h",  "a@b.ch" },
        20000);
    // Lines the checks must pass over: nothing in them can be masked.
    const QByteArray feedLines[] = {
        R"(Socket string received: {"Id":42,"Valor":"100042","PriceAsk":123.4567,"PriceAskVolume":2500,)"
        R"("PriceDateTime":1700000000.125,"PriceCurrency":"CHF","DistanceToStrikePct":-3.25,"LastTraded":123.45,)"
        R"("Title":"Demo Product 42 AG","MaxLastTraded":125.9,"DistanceToStopLossLevel":7.5,"YTDPerformance":12.5})",
        "Socket string received: p000042",
        R"({"Id":7,"PriceBidMaxYear":77.0019,"PriceAsk":0.0025,"PriceBid":0.00125,"Volume":100.000})",
        "GET /api/Shares?page=3&pageSize=100 took 0.25 s",
    };
    for (const QByteArray& line : feedLines) {
        EXPECT_FALSE(Logger::mayRedact(line)) << line.toStdString();
        lines.push_back(line);
    }
    // The shortest number the phone pattern takes after "00", and one digit less.
    lines.push_back("call 004123456, now");
    EXPECT_FALSE(Logger::mayRedact("call 00412345, now"));
    // Lines long enough for the widest blocks, the words at every place of them.
    for (int place = 0; place < 140; place += 7) {
        lines.push_back(QByteArray(place, 'x') + " Token:abc " + QByteArray(140 - place, '1'));
        lines.push_back(QByteArray(place, '_') + "tel:0441234567" + QByteArray(140 - place, '.'));
        lines.push_back(QByteArray(place, '9') + " 0041 44 123 45 67" + QByteArray(140 - place, 'a'));
    }
    int changed = 0;
    for (const QByteArray& line : lines) {
        const bool changes = Logger::redacted(QString::fromLatin1(line)) != QString::fromLatin1(line);
        changed += changes ? 1 : 0;
        // Every width of the blocks' sifting, as far as this processor has the instructions.
        for (const int widestBlock : { 16, 32, 64 }) {
            const bool may = Logger::mayRedact(line, widestBlock);
            ASSERT_TRUE(may || !changes) << widestBlock << ": " << line.toStdString();
            ASSERT_EQ(may, Logger::mayRedact(line)) << widestBlock << ": " << line.toStdString();
        }
    }
    EXPECT_GT(changed, 1000); // the lines do reach the patterns
}

TEST(PersonalValueMask, MayChangeWheneverApplyChangesTheText)
{
    PersonalValueMask mask;
    mask.setValues({ QStringLiteral("Jane.Doe@Bank.example.ch") }, { QStringLiteral("+41 (0)44 123 45 67") });
    std::vector<QByteArray> lines = generatedLines({ "Jane.Doe@Bank.example.ch", "JANE.DOE%40BANK.EXAMPLE.CH",
                                                     "jane.doe", "@bank.example.ch", "+41", "%2B41", "0041", "(0)",
                                                     "044", "44", "123", "45", "67", "441234567", "68" },
                                                   20000);
    const QByteArray feedLine = R"({"Id":42,"PriceAsk":123.4567,"PriceDateTime":1700000000.125,"Valor":"1441234"})";
    EXPECT_FALSE(mask.mayChange(feedLine));
    lines.push_back(feedLine);
    int changed = 0;
    for (const QByteArray& line : lines) {
        QString text = QString::fromLatin1(line);
        mask.apply(text);
        if (text != QString::fromLatin1(line)) {
            ++changed;
            ASSERT_TRUE(mask.mayChange(line)) << line.toStdString();
        }
    }
    EXPECT_GT(changed, 1000);
}

TEST(LoggerRedaction, MasksGivenSecretValuesAnywhere)
{
    const QString result = Logger::redacted(QStringLiteral("session ABCDEF renewed, old ABCDEF dropped"),
                                            { QStringLiteral("ABCDEF"), QString() });
    EXPECT_EQ(result, QStringLiteral("session <redacted> renewed, old <redacted> dropped"));
}

TEST(LoggerCategories, RawValuesAreCaseIndices)
{
    for (int raw = -1; raw <= 8; ++raw) {
        const auto type = Logger::logTypeFromRawValue(raw);
        EXPECT_EQ(type.has_value(), raw >= 0 && raw <= 7) << raw;
        if (type) {
            EXPECT_EQ(Logger::rawValue(*type), raw);
        }
    }
}

TEST(LoggerFile, LivesInApplicationDataFolder)
{
    const QString path = Logger::logFilePath();
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("VYXLogs.txt"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace
