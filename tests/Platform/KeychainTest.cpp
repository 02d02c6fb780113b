#include "Platform/Core/InMemoryKeychain.h"
#include "Platform/Core/SecretServiceKeychain.h"

#include "support/PrivateSecretService.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <csignal>
#include <thread>

// The secret-service tests need a session bus with an unlocked secret service, as
// scripts/with-test-session provides; outside one they fail with a hint instead of hanging.
namespace {

using namespace testsecrets;

QString uniqueService()
{
    return QStringLiteral("pbm-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

#define REQUIRE_SECRET_SERVICE()                                                                                       \
    ASSERT_TRUE(secretServiceRunning(QDBusConnection::sessionBus()))                                                   \
        << "No secret service on the session bus; run the tests through scripts/with-test-session"

} // namespace

TEST(Keychain, KnownKeysAreTheItemsReadAtStart)
{
    EXPECT_EQ(Keychain::knownKeys(),
              (QStringList { QStringLiteral("kPushDeviceTokenKey"), QStringLiteral("kUserTokenKey"),
                             QStringLiteral("kUserEmailKey"), QStringLiteral("kPhoneKey"),
                             QStringLiteral("kFirebaseTokenKey"), QStringLiteral("kSocketsPublicKeyKey"),
                             QStringLiteral("kInstallationIdKey") }));
}

TEST(Keychain, SharedIsInMemoryUntilOneIsInstalled)
{
    Keychain::setShared(nullptr);
    Keychain& fallback = Keychain::shared();
    EXPECT_NE(dynamic_cast<InMemoryKeychain*>(&fallback), nullptr);

    auto installed = std::make_shared<InMemoryKeychain>(
        QHash<QString, QString> { { QStringLiteral("k"), QStringLiteral("v") } });
    Keychain::setShared(installed);
    EXPECT_EQ(&Keychain::shared(), installed.get());
    EXPECT_EQ(Keychain::shared().get(QStringLiteral("k")), QStringLiteral("v"));
    Keychain::setShared(nullptr);
}

TEST(InMemoryKeychain, FailingWritesAndRemovalsKeepThePreviousValue)
{
    InMemoryKeychain keychain;
    EXPECT_TRUE(keychain.set(QStringLiteral("kPhoneKey"), QStringLiteral("+41")));
    keychain.setFailing(true);
    EXPECT_FALSE(keychain.set(QStringLiteral("kPhoneKey"), QStringLiteral("+42")));
    EXPECT_FALSE(keychain.remove(QStringLiteral("kPhoneKey")));
    EXPECT_EQ(keychain.get(QStringLiteral("kPhoneKey")), QStringLiteral("+41"));
    keychain.setFailing(false);
    EXPECT_TRUE(keychain.remove(QStringLiteral("kPhoneKey")));
    EXPECT_FALSE(keychain.get(QStringLiteral("kPhoneKey")).has_value());
}

TEST(SecretServiceKeychain, ItemsRoundTripThroughTheSecretService)
{
    REQUIRE_SECRET_SERVICE();
    const QString service = uniqueService();
    const QString token = QStringLiteral("eyJ0eXAi.tökèn✓ with spaces");
    {
        SecretServiceKeychain keychain(service);
        EXPECT_FALSE(keychain.get(QStringLiteral("kUserTokenKey")).has_value());
        ASSERT_TRUE(keychain.set(QStringLiteral("kUserTokenKey"), token));
        ASSERT_TRUE(keychain.set(QStringLiteral("kPhoneKey"), QString())); // an empty text is a value
        ASSERT_TRUE(keychain.set(QStringLiteral("kInstallationIdKey"), QStringLiteral("first")));
        ASSERT_TRUE(keychain.set(QStringLiteral("kInstallationIdKey"), QStringLiteral("second")));
        EXPECT_EQ(keychain.get(QStringLiteral("kUserTokenKey")), token);
    }
    {
        // A new keychain loads what the secret service holds.
        SecretServiceKeychain keychain(service);
        EXPECT_EQ(keychain.get(QStringLiteral("kUserTokenKey")), token);
        EXPECT_EQ(keychain.get(QStringLiteral("kPhoneKey")), QString());
        EXPECT_EQ(keychain.get(QStringLiteral("kInstallationIdKey")), QStringLiteral("second"));
        EXPECT_FALSE(keychain.get(QStringLiteral("kUserEmailKey")).has_value());

        EXPECT_TRUE(keychain.remove(QStringLiteral("kUserTokenKey")));
        EXPECT_TRUE(keychain.remove(QStringLiteral("kUserTokenKey"))) << "removing an absent item succeeds";
        EXPECT_FALSE(keychain.get(QStringLiteral("kUserTokenKey")).has_value());
    }
    SecretServiceKeychain keychain(service);
    EXPECT_FALSE(keychain.get(QStringLiteral("kUserTokenKey")).has_value());
    for (const QString& key : Keychain::knownKeys()) {
        keychain.remove(key);
    }
}

TEST(SecretServiceKeychain, KeysOutsideThePreloadedOnesAreReadThrough)
{
    REQUIRE_SECRET_SERVICE();
    const QString service = uniqueService();
    SecretServiceKeychain writer(service, {});
    ASSERT_TRUE(writer.set(QStringLiteral("otherItem"), QStringLiteral("value")));

    SecretServiceKeychain reader(service, {});
    EXPECT_EQ(reader.get(QStringLiteral("otherItem")), QStringLiteral("value"));
    EXPECT_FALSE(reader.get(QStringLiteral("neverWritten")).has_value());
    writer.remove(QStringLiteral("otherItem"));
}

// store() answers at once and leaves the write to the worker, behind every operation begun before
// it and ahead of every one begun after.
TEST(SecretServiceKeychain, StoredItemsAreReadAtOnceAndWrittenInTheOrderGiven)
{
    REQUIRE_SECRET_SERVICE();
    const QString service = uniqueService();
    const QString token = QStringLiteral("kUserTokenKey");
    SecretServiceKeychain keychain(service);
    keychain.store(token, QStringLiteral("first"));
    keychain.store(token, QStringLiteral("second"));
    EXPECT_EQ(keychain.get(token), QStringLiteral("second"));
    // A write that waits for its answer comes after the stores before it.
    ASSERT_TRUE(keychain.set(QStringLiteral("kPhoneKey"), QStringLiteral("+41")));
    EXPECT_EQ(SecretServiceKeychain(service).get(token), QStringLiteral("second"));

    keychain.store(token, QStringLiteral("third"));
    ASSERT_TRUE(keychain.remove(token));
    EXPECT_FALSE(keychain.get(token).has_value());
    EXPECT_FALSE(SecretServiceKeychain(service).get(token).has_value()) << "the removal came last";
    keychain.remove(QStringLiteral("kPhoneKey"));
}

// A process that stores an item and ends at once still leaves it in the secret service.
TEST(SecretServiceKeychain, AStoreLeftWithTheWorkerIsFinishedBeforeTheProcessEnds)
{
    REQUIRE_SECRET_SERVICE();
    const QString service = uniqueService();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PBM_STORE_SERVICE"), service);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--gtest_filter=SecretServiceKeychain.StoreAndEndChildSide") });
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();

    SecretServiceKeychain reloaded(service);
    EXPECT_EQ(reloaded.get(QStringLiteral("kUserTokenKey")), QStringLiteral("stored-at-the-end"));
    reloaded.remove(QStringLiteral("kUserTokenKey"));
}

// Runs only as the child of AStoreLeftWithTheWorkerIsFinishedBeforeTheProcessEnds.
TEST(SecretServiceKeychain, StoreAndEndChildSide)
{
    const QString service = qEnvironmentVariable("PBM_STORE_SERVICE");
    if (service.isEmpty()) {
        GTEST_SKIP() << "runs only as the child of AStoreLeftWithTheWorkerIsFinishedBeforeTheProcessEnds";
    }
    SecretServiceKeychain keychain(service, {});
    keychain.store(QStringLiteral("kUserTokenKey"), QStringLiteral("stored-at-the-end"));
}

TEST(SecretServiceKeychain, UsableFromSeveralThreadsAtOnce)
{
    REQUIRE_SECRET_SERVICE();
    const QString service = uniqueService();
    SecretServiceKeychain keychain(service);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&keychain, t] {
            for (int i = 0; i < 5; ++i) {
                keychain.set(QStringLiteral("item%1").arg(t), QString::number(i));
                keychain.get(QStringLiteral("kUserTokenKey"));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    SecretServiceKeychain reloaded(service, {});
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(reloaded.get(QStringLiteral("item%1").arg(t)), QStringLiteral("4"));
        reloaded.remove(QStringLiteral("item%1").arg(t));
    }
}

// Outages of the secret service: each test runs its own bus and secret service
// (PrivateSecretService) and the keychain in a child process of this executable.

// When the secret service goes away, writes and removals fail, the previous values stay, and
// nothing is written anywhere in the clear.
TEST(SecretServiceKeychainOutage, FailedWritesKeepThePreviousValueAndNothingIsStoredInTheClear)
{
    PrivateSecretService().runChild(QStringLiteral("SecretServiceKeychainOutage.ChildSide"));
}

// Runs only as the child of FailedWritesKeepThePreviousValueAndNothingIsStoredInTheClear.
TEST(SecretServiceKeychainOutage, ChildSide)
{
    const QByteArray keyringPid = qgetenv(kOutageKeyringPid);
    if (keyringPid.isEmpty()) {
        GTEST_SKIP() << "runs only as the child of FailedWritesKeepThePreviousValueAndNothingIsStoredInTheClear";
    }
    const QString service = QStringLiteral("pbm-outage");
    SecretServiceKeychain keychain(service);
    ASSERT_TRUE(keychain.set(QStringLiteral("kUserTokenKey"), QStringLiteral("first-token")));
    ASSERT_TRUE(keychain.set(QStringLiteral("kPhoneKey"), QStringLiteral("+41000")));
    {
        SecretServiceKeychain reloaded(service);
        ASSERT_EQ(reloaded.get(QStringLiteral("kUserTokenKey")), QStringLiteral("first-token"))
            << "the private secret service does not keep items";
    }

    ASSERT_EQ(::kill(static_cast<pid_t>(keyringPid.toLongLong()), SIGTERM), 0);
    ASSERT_TRUE(eventually([] { return !secretServiceRunning(QDBusConnection::sessionBus()); }));

    EXPECT_FALSE(keychain.set(QStringLiteral("kUserTokenKey"), QStringLiteral("second-token")));
    EXPECT_EQ(keychain.get(QStringLiteral("kUserTokenKey")), QStringLiteral("first-token"));
    EXPECT_FALSE(keychain.remove(QStringLiteral("kPhoneKey")));
    EXPECT_EQ(keychain.get(QStringLiteral("kPhoneKey")), QStringLiteral("+41000"));
    EXPECT_FALSE(keychain.set(QStringLiteral("kUserEmailKey"), QStringLiteral("second-token")));
    EXPECT_FALSE(keychain.get(QStringLiteral("kUserEmailKey")).has_value());

    // A store nobody waits for keeps the value for this run, and is not written in the clear either.
    keychain.store(QStringLiteral("kUserEmailKey"), QStringLiteral("second-token"));
    EXPECT_EQ(keychain.get(QStringLiteral("kUserEmailKey")), QStringLiteral("second-token"));

    // Without a secret service a new keychain starts, and its items are unknown, not absent.
    SecretServiceKeychain cold(service);
    EXPECT_FALSE(cold.get(QStringLiteral("kUserTokenKey")).has_value());
    EXPECT_FALSE(cold.read(QStringLiteral("kUserTokenKey")).isKnown());

    // No file in the home folder holds the refused value in the clear.
    QDirIterator files(qEnvironmentVariable(kOutageHome), QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(file.readAll().contains("second-token")) << file.fileName().toStdString();
        }
    }
}

// Waiting to read without blocking the main thread: a caller of whenReadable() is called once the
// start's reads of its keys are answered, or once their time has run out while the service is
// silent; callers are called in the order they asked, and never from inside the call while the
// reads are outstanding.
TEST(SecretServiceKeychainOutage, WaitingToReadLeavesTheMainThreadFree)
{
    PrivateSecretService().runChild(QStringLiteral("SecretServiceKeychainOutage.WaitingToReadChildSide"));
}

// Runs only as the child of WaitingToReadLeavesTheMainThreadFree.
TEST(SecretServiceKeychainOutage, WaitingToReadChildSide)
{
    const QByteArray keyringPid = qgetenv(kOutageKeyringPid);
    if (keyringPid.isEmpty()) {
        GTEST_SKIP() << "runs only as the child of WaitingToReadLeavesTheMainThreadFree";
    }
    const QString service = QStringLiteral("pbm-waiting");
    const QString token = QStringLiteral("kUserTokenKey");
    const QString phone = QStringLiteral("kPhoneKey");
    {
        SecretServiceKeychain keychain(service);
        ASSERT_TRUE(keychain.set(token, QStringLiteral("stored-token")));
    }

    const auto pid = static_cast<pid_t>(keyringPid.toLongLong());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    std::vector<QString> called;
    {
        SecretServiceKeychain silent(service, Keychain::knownKeys(), std::chrono::milliseconds(300));
        silent.whenReadable({ token }, [&] { called.push_back(QStringLiteral("first")); });
        silent.whenReadable({ token, phone }, [&] { called.push_back(QStringLiteral("second")); });
        EXPECT_TRUE(called.empty()) << "called while the service had not answered";
        bool timerRan = false;
        QTimer::singleShot(0, [&] { timerRan = true; });
        ASSERT_TRUE(testwait::waitUntil([&] { return called.size() == 2; }));
        EXPECT_TRUE(timerRan) << "the main thread's event loop ran while they waited";
        EXPECT_EQ(called, (std::vector<QString> { QStringLiteral("first"), QStringLiteral("second") }));
        EXPECT_FALSE(silent.read(token).isKnown()) << "the time to answer has run out";
    }
    ASSERT_EQ(::kill(pid, SIGCONT), 0);

    SecretServiceKeychain answering(service);
    bool answered = false;
    std::optional<QString> seen;
    answering.whenReadable({ token }, [&] {
        answered = true;
        seen = answering.get(token);
    });
    ASSERT_TRUE(testwait::waitUntil([&] { return answered; }));
    EXPECT_EQ(seen, QStringLiteral("stored-token"));
    // Once the read is in, a caller on the main thread is called at once.
    bool atOnce = false;
    answering.whenReadable({ token }, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
    answering.remove(token);
}
