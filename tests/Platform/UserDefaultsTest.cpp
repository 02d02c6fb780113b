/*
 * Checks a key-value store kept in an ini file: which types it hands back, when it writes, how it
 * forgets values, how it behaves under several threads and who may read its file. Values go in
 * through one instance and are usually read back through another on the same path. A stored value
 * keeps its type, so asking for it as another type gives no value, or false for a bool. The last
 * tests cover the shared instance in the config folder and the owner-only modes of the file and
 * its folder.
 */
#include "Platform/Core/UserDefaults.h"

#include "support/FileModes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

// A store in a fresh folder; reopen() reads the same file through a new instance, so every
// check below goes through the file and not only through the instance that wrote it.
class UserDefaultsTest : public ::testing::Test
{
protected:
    QString path() const { return folder_.filePath(QStringLiteral("defaults.ini")); }
    // The caller owns the instance. When the result is not kept, as in reopen()->setDate(...), it
    // is destroyed at the end of that statement.
    std::unique_ptr<UserDefaults> reopen() { return std::make_unique<UserDefaults>(path()); }

    // gtest builds a new fixture for each test and the folder is deleted with it, so no test finds
    // values left by another.
    QTemporaryDir folder_;
};

} // namespace

TEST_F(UserDefaultsTest, TextArraysKeepTheirShapeThroughTheFile)
{
    struct Case {
        const char* name;
        QStringList written;
    };
    // These shapes are easily lost in an ini file, where commas separate list items and a list of
    // one looks like plain text.
    const std::vector<Case> cases {
        { "empty", {} },
        { "one element", { QStringLiteral("7") } },
        { "several", { QStringLiteral("1"), QStringLiteral(""), QStringLiteral("a,b") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen()->setStringArray(QStringLiteral("kLogsSettingsKey"), c.written);
        const auto store = reopen();
        // An empty array is a stored value: the key exists and reads back as a list without
        // elements, not as a missing one.
        EXPECT_TRUE(store->contains(QStringLiteral("kLogsSettingsKey")));
        const std::optional<QStringList> read = store->stringArrayForKey(QStringLiteral("kLogsSettingsKey"));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.written);
        // Even the array holding just "7" must not pass for the text "7".
        EXPECT_FALSE(store->stringForKey(QStringLiteral("kLogsSettingsKey")).has_value());
    }
}

TEST_F(UserDefaultsTest, AValueOfAnotherTypeIsNotReadAsAnArray)
{
    {
        // The inner scope destroys the writing instance before the reading one is opened.
        const auto store = reopen();
        store->setString(QStringLiteral("text"), QStringLiteral("7"));
        // One element of another type spoils the whole array: the reader gets nothing, not a list
        // with just the "1".
        store->setValue(QStringLiteral("mixed"), QJsonArray { QStringLiteral("1"), 2 });
        store->setBool(QStringLiteral("flag"), true);
    }
    const auto store = reopen();
    // The text "7" is not promoted to a list of one element.
    EXPECT_FALSE(store->stringArrayForKey(QStringLiteral("text")).has_value());
    EXPECT_FALSE(store->stringArrayForKey(QStringLiteral("mixed")).has_value());
    EXPECT_FALSE(store->stringArrayForKey(QStringLiteral("flag")).has_value());
    EXPECT_FALSE(store->stringArrayForKey(QStringLiteral("absent")).has_value());
    EXPECT_EQ(store->stringForKey(QStringLiteral("text")), QStringLiteral("7"));
}

TEST_F(UserDefaultsTest, BoolsReadFalseWhenMissingOrOfAnotherType)
{
    {
        const auto store = reopen();
        store->setBool(QStringLiteral("on"), true);
        store->setBool(QStringLiteral("off"), false);
        store->setString(QStringLiteral("textTrue"), QStringLiteral("true"));
        store->setInteger(QStringLiteral("one"), 1);
    }
    const auto store = reopen();
    EXPECT_TRUE(store->boolForKey(QStringLiteral("on")));
    // A stored false and a missing key read the same through boolForKey, so contains is what tells
    // them apart.
    EXPECT_FALSE(store->boolForKey(QStringLiteral("off")));
    EXPECT_TRUE(store->contains(QStringLiteral("off")));
    EXPECT_FALSE(store->boolForKey(QStringLiteral("missing")));
    EXPECT_FALSE(store->contains(QStringLiteral("missing")));
    // Nothing is converted between types: the text "true" and the number 1 both read as false,
    // while the number is still there for integerForKey.
    EXPECT_FALSE(store->boolForKey(QStringLiteral("textTrue")));
    EXPECT_FALSE(store->boolForKey(QStringLiteral("one")));
    EXPECT_EQ(store->integerForKey(QStringLiteral("one")), 1);
}

TEST_F(UserDefaultsTest, DatesRoundTripToTheMillisecondAndAreNotTexts)
{
    // The value ends in 123 milliseconds, so a store that kept whole seconds would fail the
    // comparison.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1765540000123, Qt::UTC);
    reopen()->setDate(QStringLiteral("PromotionLastUpdate"), when);
    const auto store = reopen();
    EXPECT_EQ(store->dateForKey(QStringLiteral("PromotionLastUpdate")), when);
    // Whatever form the date has in the file, it must not show through as a text or a number.
    EXPECT_FALSE(store->stringForKey(QStringLiteral("PromotionLastUpdate")).has_value());
    EXPECT_FALSE(store->integerForKey(QStringLiteral("PromotionLastUpdate")).has_value());
    EXPECT_FALSE(store->dateForKey(QStringLiteral("missing")).has_value());

    // The reverse direction: a text that could be parsed as an ISO 8601 date stays a text.
    store->setString(QStringLiteral("text"), QStringLiteral("2026-12-12T00:00:00Z"));
    EXPECT_FALSE(store->dateForKey(QStringLiteral("text")).has_value());
}

TEST_F(UserDefaultsTest, AValueThatIsAlreadyStoredIsNotWrittenAgain)
{
    // One instance is kept for the whole test, because the generation is compared before and after
    // its own writes.
    const auto store = reopen();
    const QString key = QStringLiteral("hasBeenShownNoInternetAlert");
    store->setBool(key, false);
    const quint64 generation = store->generation();
    // The file is replaced on every write, so its identity tells whether it was written.
    const auto fileIdentity = [this] {
        struct stat status {
        };
        // Zero stands for a file that stat cannot read. The assertion below rules it out, so two
        // failed calls cannot pass for an unchanged file.
        return ::stat(QFile::encodeName(path()).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t written = fileIdentity();
    ASSERT_NE(written, ino_t(0));

    // The same type and value again: neither the file nor the generation may move.
    store->setBool(key, false);
    EXPECT_EQ(fileIdentity(), written);
    EXPECT_EQ(store->generation(), generation);

    // Another value of another type under the same key is a change.
    store->setString(key, QStringLiteral("false"));
    EXPECT_NE(store->generation(), generation);
    EXPECT_EQ(reopen()->stringForKey(key), QStringLiteral("false"));
    // The key goes back from a text to a bool, since the latest write decides its type.
    store->setBool(key, true);
    EXPECT_TRUE(reopen()->boolForKey(key));
}

TEST_F(UserDefaultsTest, RemoveAndClearForgetValues)
{
    {
        const auto store = reopen();
        store->setString(QStringLiteral("kAuthStatusKey"), QStringLiteral("Subscriber"));
        store->setStringArray(QStringLiteral("kLogsSettingsKey"), {});
        store->setBool(QStringLiteral("kDisclaimerKey"), true);
        store->remove(QStringLiteral("kAuthStatusKey"));
        // Removing a key that was never stored must leave the others alone; kDisclaimerKey is
        // still true after reopening.
        store->remove(QStringLiteral("neverWritten"));
    }
    auto store = reopen();
    EXPECT_FALSE(store->contains(QStringLiteral("kAuthStatusKey")));
    EXPECT_FALSE(store->stringForKey(QStringLiteral("kAuthStatusKey")).has_value());
    // Undefined is JSON's mark for no value at all, which differs from a stored null.
    EXPECT_TRUE(store->value(QStringLiteral("kAuthStatusKey")).isUndefined());
    EXPECT_TRUE(store->boolForKey(QStringLiteral("kDisclaimerKey")));

    store->clear();
    // The right-hand side runs first, so the new instance is opened while the old one still
    // exists. The effect of clear() must be visible by then, without waiting for the old instance
    // to be destroyed.
    store = reopen();
    EXPECT_FALSE(store->contains(QStringLiteral("kLogsSettingsKey")));
    EXPECT_FALSE(store->boolForKey(QStringLiteral("kDisclaimerKey")));
}

TEST_F(UserDefaultsTest, AnEntryWrittenByHandIsIgnoredRatherThanMisread)
{
    {
        // Writing through QSettings directly bypasses the store's own encoding. The scope ends
        // before the store opens, because the destructor of QSettings writes out pending changes.
        QSettings raw(path(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("legacy"), QStringLiteral("plain text"));
        raw.setValue(QStringLiteral("list"), QStringList { QStringLiteral("a"), QStringLiteral("b") });
    }
    const auto store = reopen();
    // An entry that cannot be decoded counts as absent even for contains, so callers treat it like
    // a missing key.
    EXPECT_FALSE(store->contains(QStringLiteral("legacy")));
    EXPECT_FALSE(store->stringForKey(QStringLiteral("legacy")).has_value());
    EXPECT_FALSE(store->stringArrayForKey(QStringLiteral("list")).has_value());
}

TEST_F(UserDefaultsTest, ConcurrentWritersAndReadersSeeWholeValues)
{
    // All threads share this one instance, so the test is about its own locking.
    UserDefaults store(path());
    const QStringList first { QStringLiteral("1"), QStringLiteral("2") };
    const QStringList second { QStringLiteral("3") };
    // Stored before the threads start, because a reader that finds no value reports it as torn.
    store.setStringArray(QStringLiteral("kLogsSettingsKey"), first);

    // Atomic, since both reading threads may set it.
    std::atomic<bool> torn { false };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        // Threads 0 and 2 write, 1 and 3 read.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                if (t % 2 == 0) {
                    // The two lists differ in length and content, so a mixture such as "3", "2"
                    // equals neither.
                    store.setStringArray(QStringLiteral("kLogsSettingsKey"), i % 2 ? first : second);
                    // Each writer has a counter of its own. Its last i is 99, so another number at
                    // the end would mean that one writer's update wiped out the other's.
                    store.setInteger(QStringLiteral("counter") + QString::number(t), i);
                } else {
                    const auto read = store.stringArrayForKey(QStringLiteral("kLogsSettingsKey"));
                    if (!read || (*read != first && *read != second)) {
                        torn = true;
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        // The threads use the store and the lists by reference, so they must end before the
        // results are read and these locals go away.
        thread.join();
    }
    EXPECT_FALSE(torn.load());
    EXPECT_EQ(reopen()->integerForKey(QStringLiteral("counter0")), 99);
    EXPECT_EQ(reopen()->integerForKey(QStringLiteral("counter2")), 99);
}

TEST(UserDefaultsStandard, LivesInTheConfigFolder)
{
    UserDefaults& standard = UserDefaults::standard();
    EXPECT_EQ(&standard, &UserDefaults::standard());
    // Writes a value so that there is a file for the next check to find.
    standard.setBool(QStringLiteral("standardProbe"), true);
    EXPECT_TRUE(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                              + QStringLiteral("/UserDefaults.ini")));
    // This store lies outside the temporary folders, so the probe key has to be taken out by hand.
    standard.remove(QStringLiteral("standardProbe"));
}

// Only this user may read the settings, under the usual umask 022: a new file and its folder are
// made owner-only, a file left open by an earlier version is restricted, and QSettings' rewrite
// (a new file renamed over the old one) keeps the mode.
TEST_F(UserDefaultsTest, FileAndFolderAreThisUsersOnly)
{
    ScopedUmask umask;
    struct Case {
        const char* name;
        int earlierFileMode; // -1: no file yet
    };
    for (const Case& c : { Case { "new", -1 }, Case { "left open", 0644 } }) {
        SCOPED_TRACE(c.name);
        // The file sits in a subfolder of its own, so in the "new" case the store has to create
        // the folder as well.
        const QString folder = folder_.filePath(QString::fromLatin1(c.name) + QStringLiteral("/app"));
        const QString file = folder + QStringLiteral("/UserDefaults.ini");
        if (c.earlierFileMode >= 0) {
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
            UserDefaults(file).setString(QStringLiteral("kept"), QStringLiteral("earlier"));
            // The file is opened up after the earlier store has written it, because opening a
            // store restricts the mode again. At 0644 and 0755, other users could read the file
            // and enter its folder.
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode_t(c.earlierFileMode)), 0);
        }

        UserDefaults store(file);
        // Opening the store must be enough to restrict both, before anything is written.
        EXPECT_EQ(fileMode(file), 0600);
        EXPECT_EQ(fileMode(folder), 0700);
        store.setString(QStringLiteral("kAuthStatusKey"), QStringLiteral("Subscriber"));
        store.setBool(QStringLiteral("kDisclaimerKey"), true);
        EXPECT_EQ(fileMode(file), 0600);

        const auto reread = std::make_unique<UserDefaults>(file);
        EXPECT_EQ(reread->stringForKey(QStringLiteral("kAuthStatusKey")), QStringLiteral("Subscriber"));
        if (c.earlierFileMode >= 0) {
            // Tightening the mode of an existing file must not lose what it held.
            EXPECT_EQ(reread->stringForKey(QStringLiteral("kept")), QStringLiteral("earlier"));
        }
    }
}
