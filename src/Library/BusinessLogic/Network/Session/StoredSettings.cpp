/*
 * Reads and changes the stored session, which is split over two stores: the token lies in the
 * keychain, the status text in the user defaults. The subscriber check needs both, and clearing
 * the credentials uses the two removal helpers to reach both.
 */
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"

#include "Platform/Core/Keychain.h"
#include "Platform/Core/UserDefaults.h"

bool StoredSettings::isSubscriber()
{
    // Without a token the stored status does not count, even if it still reads "Subscriber".
    if (!userToken()) {
        return false;
    }
    const std::optional<QString> status = UserDefaults::standard().stringForKey(QString::fromLatin1(kAuthStatusKey));
    // A missing or unknown text matches no subscriber and gives false.
    return status && authStatusFromRawValue(*status) == AuthStatus::subscriber;
}

void StoredSettings::setAuthStatus(std::optional<AuthStatus> status)
{
    const QString key = QString::fromLatin1(kAuthStatusKey);
    if (status) {
        UserDefaults::standard().setString(key, authStatusRawValue(*status));
    } else {
        UserDefaults::standard().remove(key);
    }
}

void StoredSettings::removeKeychainItems(const QStringList& keys)
{
    for (const QString& key : keys) {
        Keychain::shared().remove(key); // a failing removal is ignored; the item stays
    }
}

void StoredSettings::removeDefaults(const QStringList& keys)
{
    for (const QString& key : keys) {
        UserDefaults::standard().remove(key);
    }
}

void StoredSettings::clearCredentials()
{
    removeKeychainItems(
        { QString::fromLatin1(kUserTokenKey), QString::fromLatin1(kUserEmailKey), QString::fromLatin1(kPhoneKey) });
    removeDefaults({ QString::fromLatin1(kAuthStatusKey) });
}

std::optional<QString> StoredSettings::userToken()
{
    return StoredToken::userToken();
}
