#include "Library/Constants/InstallationId.h"
#include "Library/Extensions/InstallationIdManager.h"
#include "Platform/Core/InMemoryKeychain.h"
#include "Platform/Core/SecretServiceKeychain.h"

#include "support/PrivateSecretService.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <csignal>
#include <optional>

namespace {

const QString key = QString::fromLatin1(InstallationIdManager::kKeychainKey);

bool isUpperCaseUuid(const QString& text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")));
    return pattern.match(text).hasMatch();
}

// Runs through scripts/with-test-session, which provides the secret service.
TEST(InstallationIdManager, CreatedOnceAndKeptInTheSecretService)
{
    const QString service = QStringLiteral("pbm-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString first;
    {
        SecretServiceKeychain keychain(service);
        first = InstallationIdManager(keychain).installationId();
        EXPECT_EQ(first.size(), 36);
        EXPECT_TRUE(isUpperCaseUuid(first)) << first.toStdString();
        ASSERT_EQ(keychain.get(key), first)
            << "not stored; run the tests through scripts/with-test-session for a secret service";
        EXPECT_EQ(InstallationIdManager(keychain).installationId(), first);
    }
    // A later process reads the same identifier.
    SecretServiceKeychain later(service);
    EXPECT_EQ(InstallationIdManager(later).installationId(), first);
    later.remove(key);
}

TEST(InstallationIdManager, FailedWriteStillGivesAnIdentifierForThisProcess)
{
    InMemoryKeychain keychain;
    keychain.setFailing(true);
    const QString first = InstallationIdManager(keychain).installationId();
    EXPECT_TRUE(isUpperCaseUuid(first));
    EXPECT_FALSE(keychain.get(key).has_value());
    // Nothing was kept, so the next process creates another one.
    EXPECT_NE(InstallationIdManager(keychain).installationId(), first);
}

TEST(InstallationIdManager, StoredIdentifierIsReturnedAsIs)
{
    InMemoryKeychain keychain({ { key, QStringLiteral("0E5A7C1B-2F4D-4B8E-9C3A-1D2E3F4A5B6C") } });
    EXPECT_EQ(InstallationIdManager(keychain).installationId(), QStringLiteral("0E5A7C1B-2F4D-4B8E-9C3A-1D2E3F4A5B6C"));
}

TEST(InstallationId, ReadOncePerProcess)
{
    auto keychain = std::make_shared<InMemoryKeychain>();
    Keychain::setShared(keychain);
    const QString first = K::installationId();
    EXPECT_EQ(keychain->get(key), first);

    // Removing the item while the process runs does not change this process's identifier.
    keychain->remove(key);
    EXPECT_EQ(K::installationId(), first);
    EXPECT_NE(InstallationIdManager(*keychain).installationId(), first);
}

TEST(InstallationIdManager, AnUnreadableKeychainKeepsTheStoredIdentifier)
{
    InMemoryKeychain keychain({ { key, QStringLiteral("0E5A7C1B-2F4D-4B8E-9C3A-1D2E3F4A5B6C") } });
    keychain.setUnavailable(true);
    const QString forThisRun = InstallationIdManager(keychain).installationId();
    EXPECT_TRUE(isUpperCaseUuid(forThisRun));
    keychain.setUnavailable(false);
    EXPECT_EQ(keychain.get(key), QStringLiteral("0E5A7C1B-2F4D-4B8E-9C3A-1D2E3F4A5B6C"));
    EXPECT_EQ(InstallationIdManager(keychain).installationId(), QStringLiteral("0E5A7C1B-2F4D-4B8E-9C3A-1D2E3F4A5B6C"));
}

} // namespace

// A secret service that does not answer (its process stopped, as while it waits for the user to
// unlock it): reads are unknown after the short answer time-out, the stored installation
// identifier is not replaced, the outage is logged once, and the answers that come once it
// resumes fill the cache.
TEST(SecretServiceKeychainOutage, AStoredInstallationIdSurvivesASecretServiceThatDoesNotAnswer)
{
    testsecrets::PrivateSecretService().runChild(QStringLiteral("SecretServiceKeychainOutage.SilentServiceChildSide"));
}

namespace {

using testsecrets::eventually;
using testsecrets::kOutageKeyringPid;

QStringList capturedWarnings;

void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg) {
        capturedWarnings.append(message);
    }
}

} // namespace

// Runs only as the child of AStoredInstallationIdSurvivesASecretServiceThatDoesNotAnswer.
TEST(SecretServiceKeychainOutage, SilentServiceChildSide)
{
    const QByteArray keyringPid = qgetenv(kOutageKeyringPid);
    if (keyringPid.isEmpty()) {
        GTEST_SKIP() << "runs only as the child of AStoredInstallationIdSurvivesASecretServiceThatDoesNotAnswer";
    }
    const QString service = QStringLiteral("pbm-silent");
    const QString idKey = QString::fromLatin1(InstallationIdManager::kKeychainKey);
    const QString stored = QStringLiteral("0E5A7C1B-2F4D-4B8E-9C3A-1D2E3F4A5B6C");
    constexpr std::chrono::milliseconds kShortTimeout { 300 };
    {
        // Only the silent service gets the short wait: a loaded machine may take longer to answer these.
        SecretServiceKeychain keychain(service, Keychain::knownKeys());
        ASSERT_TRUE(keychain.set(idKey, stored));
        ASSERT_TRUE(keychain.set(QStringLiteral("kUserTokenKey"), QStringLiteral("token")));
    }

    const auto pid = static_cast<pid_t>(keyringPid.toLongLong());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    capturedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    std::optional<SecretServiceKeychain> silent;
    silent.emplace(service, Keychain::knownKeys(), kShortTimeout);
    const Keychain::Read id = silent->read(idKey);
    const QString runIdentifier = InstallationIdManager(*silent).installationId();
    const Keychain::Read token = silent->read(QStringLiteral("kUserTokenKey"));
    const bool written = silent->set(QStringLiteral("kPhoneKey"), QStringLiteral("+41"));
    const Keychain::Read outside = silent->read(QStringLiteral("notPreloaded"));
    qInstallMessageHandler(previous);
    ASSERT_EQ(::kill(pid, SIGCONT), 0);

    EXPECT_FALSE(id.isKnown());
    EXPECT_FALSE(id.isAbsent());
    EXPECT_FALSE(token.isKnown());
    EXPECT_FALSE(outside.isKnown());
    EXPECT_FALSE(written);
    EXPECT_NE(runIdentifier, stored);
    const auto outageLines = std::count_if(capturedWarnings.begin(), capturedWarnings.end(), [](const QString& line) {
        return line.contains(QStringLiteral("secret service is unavailable"));
    });
    EXPECT_EQ(outageLines, 1) << capturedWarnings.join(QLatin1Char('\n')).toStdString();

    // The answers that arrive once the service resumes are taken by later reads.
    // Each item's answer comes on its own: the token's first says nothing of the id's.
    EXPECT_TRUE(eventually([&] { return silent->read(QStringLiteral("kUserTokenKey")).isKnown(); }));
    EXPECT_TRUE(eventually([&] { return silent->read(idKey).isKnown(); }));
    EXPECT_EQ(silent->get(idKey), stored);
    silent.reset();
    SecretServiceKeychain resumed(service, Keychain::knownKeys());
    EXPECT_EQ(resumed.get(idKey), stored);
    EXPECT_EQ(InstallationIdManager(resumed).installationId(), stored);
}
