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
    if (const auto stored = keychain_.get(key); stored && !stored->isEmpty()) {
        return *stored;
    }
    QString created = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    keychain_.set(key, created);
    return created;
}
