#include "Platform/Core/InMemoryKeychain.h"
#include "Platform/Core/SecretServiceKeychain.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <thread>

// The secret-service tests need a session bus with an unlocked secret service, as
// scripts/with-test-session provides; outside one they fail with a hint instead of hanging.
namespace {

constexpr const char* kSecretsName = "org.freedesktop.secrets";

bool secretServiceRunning(const QDBusConnection& bus)
{
    return bus.isConnected() && bus.interface()
        && bus.interface()->isServiceRegistered(QString::fromLatin1(kSecretsName));
}

// Polls until the condition holds or a generous limit passes (readiness, not a timing check).
template<typename Condition>
bool eventually(Condition condition)
{
    for (int attempt = 0; attempt < 300; ++attempt) {
        if (condition()) {
            return true;
        }
        QThread::msleep(50);
    }
    return condition();
}

QString uniqueService()
{
    return QStringLiteral("pbm-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

#define REQUIRE_SECRET_SERVICE()                                                                                       \
    ASSERT_TRUE(secretServiceRunning(QDBusConnection::sessionBus()))                                                   \
        << "No secret service on the session bus; run the tests through scripts/with-test-session"

} // namespace

TEST(Keychain, KnownKeysAreTheSixItems)
{
    EXPECT_EQ(Keychain::knownKeys(),
              (QStringList { QStringLiteral("kUserTokenKey"), QStringLiteral("kUserEmailKey"),
                             QStringLiteral("kPhoneKey"), QStringLiteral("kFirebaseTokenKey"),
                             QStringLiteral("kSocketsPublicKeyKey"), QStringLiteral("kInstallationIdKey") }));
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

// When the secret service goes away, writes and removals fail, the previous values stay, and
// nothing is written anywhere in the clear. The test runs its own bus and secret service (so
// it can stop the service without disturbing other tests) and runs the keychain in a child
// process of this executable that uses only that bus.
namespace {

constexpr const char* kOutageKeyringPid = "PBM_OUTAGE_KEYRING_PID";
constexpr const char* kOutageHome = "PBM_OUTAGE_HOME";

QString busConfiguration(const QString& socketDir)
{
    return QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
        .arg(socketDir);
}

// Ends a process this test started.
void stop(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
}

} // namespace

TEST(SecretServiceKeychainOutage, FailedWritesKeepThePreviousValueAndNothingIsStoredInTheClear)
{
    QTemporaryDir root(QStringLiteral("/tmp/pbm-outage-XXXXXX"));
    ASSERT_TRUE(root.isValid());
    const QString home = root.filePath(QStringLiteral("home"));
    const QString runtime = root.filePath(QStringLiteral("run"));
    QDir().mkpath(home);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        QFile config(root.filePath(QStringLiteral("bus.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(busConfiguration(root.path()).toUtf8());
    }

    // A private bus without service activation: once the secret service is gone, nothing
    // starts another one.
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"),
              { QStringLiteral("--config-file=") + root.filePath(QStringLiteral("bus.conf")),
                QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
    ASSERT_TRUE(bus.waitForStarted()) << "dbus-daemon is not installed";
    ASSERT_TRUE(eventually([&] { return bus.waitForReadyRead(100) || bus.canReadLine(); }));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    environment.remove(QStringLiteral("DESKTOP_SESSION"));
    environment.remove(QStringLiteral("GNOME_KEYRING_CONTROL")); // else it joins the session's keyring
    environment.remove(QStringLiteral("SSH_AUTH_SOCK"));

    QProcess keyring;
    keyring.setProcessEnvironment(environment);
    keyring.start(
        QStringLiteral("gnome-keyring-daemon"),
        { QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets") });
    ASSERT_TRUE(keyring.waitForStarted()) << "gnome-keyring-daemon is not installed";
    keyring.write("throwaway-test-password\n");
    keyring.waitForBytesWritten();
    keyring.closeWriteChannel();
    {
        const QString probeName = QStringLiteral("outage-probe");
        QDBusConnection probe = QDBusConnection::connectToBus(address, probeName);
        EXPECT_TRUE(eventually([&] { return secretServiceRunning(probe); }))
            << "the private secret service did not start: " << keyring.readAll().toStdString();
        QDBusConnection::disconnectFromBus(probeName);
    }

    QProcess child;
    environment.insert(QString::fromLatin1(kOutageKeyringPid), QString::number(keyring.processId()));
    environment.insert(QString::fromLatin1(kOutageHome), home);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--gtest_filter=SecretServiceKeychainOutage.ChildSide") });
    const bool finished = child.waitForFinished(240000);
    const QString output = QString::fromUtf8(child.readAll());
    stop(child);
    stop(keyring);
    stop(bus);
    ASSERT_TRUE(finished) << "the child did not finish:\n" << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// Runs only as the child of the test above.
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

    // Without a secret service a new keychain starts empty rather than failing.
    SecretServiceKeychain cold(service);
    EXPECT_FALSE(cold.get(QStringLiteral("kUserTokenKey")).has_value());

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
