/*
 * Reads the token from the shared keychain on each call, keeping no copy here.
 */
#include "Library/BusinessLogic/Network/Base/StoredToken.h"

#include "Platform/Core/Keychain.h"

std::optional<QString> StoredToken::userToken()
{
    return Keychain::shared().get(QString::fromLatin1(kUserTokenKey));
}
