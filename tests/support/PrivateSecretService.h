#pragma once

// A private session bus with its own unlocked secret service (gnome-keyring), for tests of
// secret-service outages: the test stops or pauses the service without disturbing the other
// tests, and runs its keychain side in a child process of the same test executable that uses
// only that bus. The child learns the keyring's process id and home folder from the variables
// kOutageKeyringPid and kOutageHome.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace testsecrets {

inline constexpr const char* kSecretsName = "org.freedesktop.secrets";

inline bool secretServiceRunning(const QDBusConnection& bus)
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

inline constexpr const char* kOutageKeyringPid = "PBM_OUTAGE_KEYRING_PID";
inline constexpr const char* kOutageHome = "PBM_OUTAGE_HOME";

inline QString busConfiguration(const QString& socketDir)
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
inline void stop(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
}

// A private bus with its own secret service (gnome-keyring, unlocked), and a child process of
// this executable that runs one test against them; the child gets the keyring's process id.
class PrivateSecretService
{
public:
    ~PrivateSecretService()
    {
        stop(keyring_);
        stop(bus_);
    }

    // Runs the named test in the child and expects it to pass.
    void runChild(const QString& testName)
    {
        ASSERT_TRUE(root_.isValid());
        const QString home = root_.filePath(QStringLiteral("home"));
        const QString runtime = root_.filePath(QStringLiteral("run"));
        QDir().mkpath(home);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        {
            QFile config(root_.filePath(QStringLiteral("bus.conf")));
            ASSERT_TRUE(config.open(QIODevice::WriteOnly));
            config.write(busConfiguration(root_.path()).toUtf8());
        }

        // A private bus without service activation: once the secret service is gone, nothing
        // starts another one.
        bus_.start(QStringLiteral("dbus-daemon"),
                   { QStringLiteral("--config-file=") + root_.filePath(QStringLiteral("bus.conf")),
                     QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        ASSERT_TRUE(bus_.waitForStarted()) << "dbus-daemon is not installed";
        ASSERT_TRUE(eventually([&] { return bus_.waitForReadyRead(100) || bus_.canReadLine(); }));
        const QString address = QString::fromUtf8(bus_.readLine()).trimmed();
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

        keyring_.setProcessEnvironment(environment);
        keyring_.start(
            QStringLiteral("gnome-keyring-daemon"),
            { QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets") });
        ASSERT_TRUE(keyring_.waitForStarted()) << "gnome-keyring-daemon is not installed";
        keyring_.write("throwaway-test-password\n");
        keyring_.waitForBytesWritten();
        keyring_.closeWriteChannel();
        {
            const QString probeName = QStringLiteral("outage-probe");
            QDBusConnection probe = QDBusConnection::connectToBus(address, probeName);
            EXPECT_TRUE(eventually([&] { return secretServiceRunning(probe); }))
                << "the private secret service did not start: " << keyring_.readAll().toStdString();
            QDBusConnection::disconnectFromBus(probeName);
        }

        QProcess child;
        environment.insert(QString::fromLatin1(kOutageKeyringPid), QString::number(keyring_.processId()));
        environment.insert(QString::fromLatin1(kOutageHome), home);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=") + testName });
        const bool finished = child.waitForFinished(240000);
        const QString output = QString::fromUtf8(child.readAll());
        stop(child);
        ::kill(static_cast<pid_t>(keyring_.processId()), SIGCONT); // should the child have stopped it
        ASSERT_TRUE(finished) << "the child did not finish:\n" << output.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }

private:
    QTemporaryDir root_ { QStringLiteral("/tmp/pbm-outage-XXXXXX") };
    QProcess bus_;
    QProcess keyring_;
};

} // namespace testsecrets
