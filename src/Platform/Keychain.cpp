/*
 * Keeps one process-wide keychain behind a mutex: shared() creates an in-memory one when none is
 * installed, and setShared() replaces it.
 */
#include "Keychain.h"

#include "InMemoryKeychain.h"

#include <mutex>

namespace {

std::mutex sharedMutex;
std::shared_ptr<Keychain> sharedKeychain;

} // namespace

Keychain& Keychain::shared()
{
    std::lock_guard lock(sharedMutex);
    if (!sharedKeychain) {
        sharedKeychain = std::make_shared<InMemoryKeychain>();
    }
    return *sharedKeychain;
}

// Passing null drops the current keychain, and the next shared() then starts with a new in-memory
// one.
void Keychain::setShared(std::shared_ptr<Keychain> keychain)
{
    std::lock_guard lock(sharedMutex);
    sharedKeychain = std::move(keychain);
}

QStringList Keychain::knownKeys()
{
    return { QStringLiteral("kUserTokenKey"),     QStringLiteral("kUserEmailKey"),
             QStringLiteral("kPhoneKey"),         QStringLiteral("kFirebaseTokenKey"),
             QStringLiteral("kSocketsPublicKeyKey"), QStringLiteral("kInstallationIdKey") };
}
