#include "Library/Extensions/InstallationIdManager.h"

#include "Platform/Core/Keychain.h"

#include <QUuid>

InstallationIdManager::InstallationIdManager(Keychain& keychain)
    : keychain_(keychain)
{
}

QString InstallationIdManager::installationId() const
{
    const QString key = QString::fromLatin1(kKeychainKey);
    const Keychain::Read stored = keychain_.read(key);
    if (stored.value() && !stored.value()->isEmpty()) {
        return *stored.value();
    }
    QString created = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // When the keychain cannot tell whether it holds one, the new identifier serves this run
    // only: it never replaces the stored one.
    if (stored.isKnown()) {
        keychain_.set(key, created);
    }
    return created;
}
