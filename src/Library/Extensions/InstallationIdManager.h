#pragma once

#include <QString>

class Keychain;

// The installation identifier: a random UUID in upper case, created once per installation and
// kept in the keychain under "kInstallationIdKey". Token requests send it as the client id.
class InstallationIdManager
{
public:
    static constexpr const char* kKeychainKey = "kInstallationIdKey";

    // The keychain must outlive the manager.
    explicit InstallationIdManager(Keychain& keychain);

    // The stored identifier; a new one (stored, a failure to store ignored) when there is none.
    // When the keychain cannot be read, a new one for the caller's use only, not stored.
    QString installationId() const;

private:
    Keychain& keychain_;
};
