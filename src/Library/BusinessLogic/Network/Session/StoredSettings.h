#pragma once

#include "Library/BusinessLogic/Network/Base/StoredToken.h"
#include "Library/BusinessLogic/Network/Session/AuthStatus.h"

#include <QString>
#include <QStringList>

#include <optional>

// The stored session values: keychain items and the user status in the user defaults.
// Keychain writes and removals never fail visibly: a failure leaves the previous value.
class StoredSettings
{
public:
    StoredSettings() = delete;

    // Keychain items.
    static constexpr const char* kUserTokenKey = StoredToken::kUserTokenKey;
    static constexpr const char* kSocketsPublicKeyKey = "kSocketsPublicKeyKey";
    static constexpr const char* kFirebaseTokenKey = "kFirebaseTokenKey";
    static constexpr const char* kUserEmailKey = "kUserEmailKey";
    static constexpr const char* kPhoneKey = "kPhoneKey";
    // User defaults.
    static constexpr const char* kAuthStatusKey = "kAuthStatusKey";

    // True exactly when an access token is stored and the stored status is "Subscriber".
    static bool isSubscriber();

    // Writes the status's raw text; no status removes the key.
    static void setAuthStatus(std::optional<AuthStatus> status);

    // Removes each keychain item in list order, ignoring failures.
    static void removeKeychainItems(const QStringList& keys);
    // Removes each user-defaults key in list order.
    static void removeDefaults(const QStringList& keys);

    // Clears the stored credentials: the keychain items "kUserTokenKey", "kUserEmailKey",
    // "kPhoneKey" in this order, then "kAuthStatusKey". The feed's public key, the registered
    // device token and the installation identifier stay.
    static void clearCredentials();

    // The stored access token, if any.
    static std::optional<QString> userToken();
};
