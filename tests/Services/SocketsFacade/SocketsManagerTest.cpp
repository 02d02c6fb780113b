#include "CurvePublisher.h"
#include "FeedRecorder.h"
#include "LogCapture.h"

#include "Library/BusinessLogic/Services/SocketsFacade/SocketError.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Platform/Core/Keychain.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

using K::Socket::UpdateModeType;

namespace {

const QString kKeyItem = QString::fromLatin1(SocketsManager::kServerKeyItem);

class SocketsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { Keychain::shared().set(kKeyItem, publisher.publicKey()); }
    void TearDown() override { Keychain::shared().remove(kKeyItem); }

    std::unique_ptr<SocketsManager> makeManager(std::optional<QString> endpoint = std::nullopt)
    {
        return makeManager(recorder, std::move(endpoint));
    }
    std::unique_ptr<SocketsManager> makeManager(FeedRecorder& into, std::optional<QString> endpoint = std::nullopt)
    {
        auto manager = std::make_unique<SocketsManager>(nullptr, endpoint.value_or(publisher.endpoint()));
        manager->setReceiveBlock([&into](const QByteArray& text) { into.addText(text); });
        manager->setErrorBlock([&into](const ErrorBuilder& error) { into.addError(error); });
        return manager;
    }

    // Starts and waits until the start has run on both threads.
    void startAndSettle(SocketsManager& manager, std::optional<QStringList> topics,
                        UpdateModeType mode = UpdateModeType::hell)
    {
        manager.runSocket(topics, mode);
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.state() != SocketsManager::State::starting; }, 5000));
    }

    bool waitForTexts(qsizetype count)
    {
        return QTest::qWaitFor([&] { return recorder.texts().size() >= count; }, 5000);
    }

    CurvePublisher publisher;
    FeedRecorder recorder;
};

TEST_F(SocketsManagerTest, StartsPollsAndStops)
{
    LogCapture log;
    auto manager = makeManager();
    EXPECT_FALSE(manager->isRunning());
    manager->runSocket(QStringList { QStringLiteral("p001234") }, UpdateModeType::hell);
    EXPECT_TRUE(manager->isRunning()) << "running from the call on, while the start is queued";
    ASSERT_TRUE(publisher.waitForSubscription("p001234"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->state() == SocketsManager::State::running; }, 5000));
    EXPECT_TRUE(manager->hasPollTimer());
    EXPECT_EQ(manager->pollIntervalMs(), 30);

    publisher.publish({ "p001234", R"({"Id":1234})" });
    publisher.publish({ "p009999", "not subscribed" });
    ASSERT_TRUE(waitForTexts(2));
    EXPECT_EQ(recorder.texts(), (QList<QByteArray> { "p001234", R"({"Id":1234})" }));

    manager->stop();
    EXPECT_FALSE(manager->isRunning());
    EXPECT_FALSE(manager->hasPollTimer());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->state() == SocketsManager::State::idle; }, 5000));
    EXPECT_TRUE(recorder.errors().isEmpty()) << "an idle socket reports nothing between polls";
    EXPECT_EQ(log.fileLinesContaining("SOCKET IS RUNNING").size(), 1);
    EXPECT_EQ(log.fileLinesContaining("Socket string received: {\"Id\":1234}").size(), 1);
    EXPECT_EQ(log.fileLinesContaining("SOCKET CLOSED").size(), 1);
}

TEST_F(SocketsManagerTest, NormalModePollsOnceASecond)
{
    auto manager = makeManager();
    startAndSettle(*manager, std::nullopt, UpdateModeType::normal);
    EXPECT_EQ(manager->pollIntervalMs(), 1000);
}

TEST_F(SocketsManagerTest, ServerKeyProblemsFailTheStart)
{
    struct Case {
        const char* name;
        std::optional<QString> key;
        int expectedCode;
    };
    const QString good = publisher.publicKey();
    const QList<Case> cases = {
        { "missing", std::nullopt, 902 },
        { "empty", QString(), EINVAL },
        { "39 characters", good.left(39), EINVAL },
        { "41 characters", good + QLatin1Char('0'), EINVAL },
        { "outside the Z85 alphabet", good.left(39) + QLatin1Char('"'), EINVAL },
        { "64 hex digits (not Z85)", QString(64, QLatin1Char('a')), EINVAL },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedRecorder caseRecorder;
        if (c.key) {
            Keychain::shared().set(kKeyItem, *c.key);
        } else {
            Keychain::shared().remove(kKeyItem);
        }
        auto manager = makeManager(caseRecorder);
        startAndSettle(*manager, QStringList { QString() });
        manager->drainQueue();
        EXPECT_EQ(caseRecorder.errorCodes(), QList<int> { c.expectedCode });
        EXPECT_FALSE(manager->isRunning());
        EXPECT_FALSE(manager->hasPollTimer());
    }
}

TEST_F(SocketsManagerTest, EmptyEndpointFailsTheConnect)
{
    auto manager = makeManager(QString());
    startAndSettle(*manager, QStringList { QString() });
    manager->drainQueue();
    ASSERT_EQ(recorder.errors().size(), 1);
    const ErrorBuilder error = recorder.errors().first();
    EXPECT_TRUE(SocketError::isSocketError(error));
    EXPECT_EQ(error.code(), EINVAL);
    EXPECT_EQ(error.localizedDescription(), QString::fromLocal8Bit(zmq_strerror(EINVAL)));
    EXPECT_FALSE(manager->isRunning());
    EXPECT_FALSE(manager->hasPollTimer());
}

TEST_F(SocketsManagerTest, WrongServerKeyGetsNoData)
{
    char otherPublic[41] = {};
    char otherSecret[41] = {};
    ASSERT_EQ(zmq_curve_keypair(otherPublic, otherSecret), 0);
    Keychain::shared().set(kKeyItem, QString::fromLatin1(otherPublic));

    auto manager = makeManager();
    startAndSettle(*manager, QStringList { QString() });
    EXPECT_TRUE(manager->isRunning());
    // The publisher refuses the handshake, so no subscription reaches it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return publisher.failedHandshakes() > 0; }, 10000));
    EXPECT_FALSE(publisher.waitForSubscription("", 0));
    EXPECT_EQ(publisher.succeededHandshakes(), 0);
    publisher.publish({ "p000001", "{}" });
    manager->getData(); // a poll of its own, whatever the timer has done
    manager->drainQueue();
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_TRUE(recorder.errors().isEmpty());
}

TEST_F(SocketsManagerTest, WithoutTopicsReceivesNothingAndStaysQuiet)
{
    auto manager = makeManager();
    startAndSettle(*manager, std::nullopt);
    EXPECT_TRUE(manager->isRunning());
    // Connected, and subscribed to nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return publisher.succeededHandshakes() == 1; }, 10000));
    publisher.publish({ "p000001", "{}" });
    manager->getData(); // a poll with no message waiting
    manager->drainQueue();
    // A later subscription and message on the same connection: the first message, had it been
    // sent, would have arrived before them.
    manager->subscribe({ QStringLiteral("p000002") });
    ASSERT_TRUE(publisher.waitForSubscription("p000002"));
    publisher.publish({ "p000002", "later" });
    ASSERT_TRUE(waitForTexts(2));
    manager->drainQueue();
    EXPECT_EQ(recorder.texts(), (QList<QByteArray> { "p000002", "later" }));
    EXPECT_TRUE(recorder.errors().isEmpty()) << "no message waiting is not an error";
}

TEST_F(SocketsManagerTest, FramesAreCutDroppedOrDeliveredInOrder)
{
    auto manager = makeManager();
    startAndSettle(*manager, QStringList { QString() });
    ASSERT_TRUE(publisher.waitForSubscription(""));

    const std::string longAscii = std::string(1500, 'a');
    // The cut at byte 1000 falls inside a two-byte character (bytes 999 and 1000).
    const std::string cutThroughCharacter = std::string(999, 'b') + "\xC3\xA9" + std::string(100, 'c');
    const std::string invalid = "\xFF\xFE";
    publisher.publish({ "first" });
    publisher.publish({ longAscii });
    publisher.publish({ cutThroughCharacter });
    publisher.publish({ invalid });
    publisher.publish({ "" });
    publisher.publish({ "\xE2\x82\xAC last" });

    ASSERT_TRUE(waitForTexts(4));
    manager->drainQueue();
    const QList<QByteArray> expected = {
        "first",
        QByteArray(1000, 'a'),
        QByteArray(),
        "\xE2\x82\xAC last",
    };
    EXPECT_EQ(recorder.texts(), expected);
    EXPECT_TRUE(recorder.errors().isEmpty());
}

TEST_F(SocketsManagerTest, StopThenStartRestartsWithANewSocket)
{
    auto manager = makeManager();
    startAndSettle(*manager, QStringList { QStringLiteral("p000001") });
    ASSERT_TRUE(publisher.waitForSubscription("p000001"));

    // Stop and start in one go: the start is not lost behind the pending close.
    manager->stop();
    manager->runSocket(QStringList { QStringLiteral("p000002") }, UpdateModeType::hell);
    EXPECT_TRUE(manager->isRunning());
    ASSERT_TRUE(publisher.waitForSubscription("p000002"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->state() == SocketsManager::State::running; }, 5000));
    EXPECT_TRUE(manager->hasPollTimer());

    publisher.publish({ "p000001", "old topic" });
    publisher.publish({ "p000002", "new topic" });
    ASSERT_TRUE(waitForTexts(2));
    EXPECT_EQ(recorder.texts(), (QList<QByteArray> { "p000002", "new topic" }));
}

TEST_F(SocketsManagerTest, StartWhileStartingReplacesTheFirstStart)
{
    auto manager = makeManager();
    manager->runSocket(QStringList { QStringLiteral("p000001") }, UpdateModeType::normal);
    manager->runSocket(QStringList { QStringLiteral("p000002") }, UpdateModeType::hell);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->state() == SocketsManager::State::running; }, 5000));
    EXPECT_EQ(manager->pollIntervalMs(), 30) << "only the last start's timer polls";
    ASSERT_TRUE(publisher.waitForSubscription("p000002"));
    publisher.publish({ "p000001", "first start" });
    publisher.publish({ "p000002", "second start" });
    ASSERT_TRUE(waitForTexts(2));
    EXPECT_EQ(recorder.texts(), (QList<QByteArray> { "p000002", "second start" }));
}

TEST_F(SocketsManagerTest, SubscriptionsAddedAfterTheStart)
{
    auto manager = makeManager();
    manager->subscribe({ QStringLiteral("p000009") }); // no socket yet: nothing happens
    manager->runSocket(std::nullopt, UpdateModeType::hell);
    manager->subscribe({ QStringLiteral("p000003") }); // queued behind the start
    ASSERT_TRUE(publisher.waitForSubscription("p000003"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->state() == SocketsManager::State::running; }, 5000));
    publisher.publish({ "p000009", "never asked for" });
    publisher.publish({ "p000003", "asked for" });
    ASSERT_TRUE(waitForTexts(2));
    EXPECT_EQ(recorder.texts(), (QList<QByteArray> { "p000003", "asked for" }));
}

TEST_F(SocketsManagerTest, StopWithoutStartAndReleaseWhileRunning)
{
    LogCapture log;
    auto idle = makeManager();
    idle->stop();
    EXPECT_FALSE(idle->isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle->state() == SocketsManager::State::idle; }, 5000));
    EXPECT_EQ(log.fileLinesContaining("SOCKET CLOSED").size(), 1);

    auto running = makeManager();
    startAndSettle(*running, QStringList { QString() });
    ASSERT_TRUE(publisher.waitForSubscription(""));
    running.reset(); // closes the socket; nothing is delivered afterwards
    // A second socket, on a topic of its own, gets the late message: it went out to whoever
    // still listens.
    FeedRecorder witness;
    auto listening = makeManager(witness);
    startAndSettle(*listening, QStringList { QStringLiteral("late") });
    ASSERT_TRUE(publisher.waitForSubscription("late"));
    publisher.publish({ "late" });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !witness.texts().isEmpty(); }, 10000));
    EXPECT_EQ(witness.texts(), QList<QByteArray> { "late" });
    EXPECT_TRUE(recorder.texts().isEmpty());
    EXPECT_TRUE(recorder.errors().isEmpty());
}

TEST(SocketsManagerHelpers, Utf8Validation)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool valid;
    };
    const QList<Case> cases = {
        { "empty", "", true },
        { "ascii", "{\"Id\":1}", true },
        { "two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true },
        { "largest code point", "\xF4\x8F\xBF\xBF", true },
        { "cut sequence", "\xE2\x82", false },
        { "lone continuation byte", "\x80", false },
        { "overlong slash", "\xC0\xAF", false },
        { "surrogate", "\xED\xA0\x80", false },
        { "beyond U+10FFFF", "\xF4\x90\x80\x80", false },
        { "invalid lead byte", "\xFF", false },
        // Runs of ASCII are checked eight bytes at a time: what follows a run is still checked.
        { "bad byte after a run", "0123456789abcdef\xFF", false },
        { "bad byte inside a run",
          "0123456\x80"
          "89abcdef",
          false },
        { "character across a run's end",
          "0123456\xC3\xA9"
          "9abcdef",
          true },
        { "cut character after a run", "01234567\xE2\x82", false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SocketsManager::isValidUtf8(c.bytes.constData(), c.bytes.size()), c.valid) << c.name;
    }
}

} // namespace
