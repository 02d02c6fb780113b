#include "Library/Constants/InstallationId.h"
#include "Library/Extensions/InstallationIdManager.h"
#include "Platform/Core/InMemoryKeychain.h"
#include "Platform/Core/SecretServiceKeychain.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUuid>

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

} // namespace
