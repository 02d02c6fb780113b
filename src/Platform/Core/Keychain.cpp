/*
 * Keeps the process-wide keychain in one function-local holder, built on first use, which
 * shared(), sharedPointer() and setShared() all go through. It also gives the waiting behaviour of
 * a keychain whose reads never block, and the list of items to load at start.
 */
#include "Platform/Core/Keychain.h"

#include "Platform/Core/InMemoryKeychain.h"
#include "Platform/Core/MainQueue.h"
#include "Platform/Core/SharedInstance.h"

namespace {

SharedInstance<Keychain, InMemoryKeychain>& sharedKeychain()
{
    static SharedInstance<Keychain, InMemoryKeychain> instance;
    return instance;
}

} // namespace

Keychain& Keychain::shared()
{
    return sharedKeychain().get();
}

std::shared_ptr<Keychain> Keychain::sharedPointer()
{
    return sharedKeychain().pointer();
}

// The keys are disregarded because nothing has to be waited for. Called off the main thread, the
// callback is posted and runs after this returns.
void Keychain::whenReadable(const QStringList& /*keys*/, std::function<void()> ready) const
{
    MainQueue::asyncOrNow(std::move(ready));
}

void Keychain::setShared(std::shared_ptr<Keychain> keychain)
{
    sharedKeychain().set(std::move(keychain));
}

QStringList Keychain::knownKeys()
{
    // The push client's device token is read first thing at launch.
    return { QStringLiteral("kPushDeviceTokenKey"), QStringLiteral("kUserTokenKey"),
             QStringLiteral("kUserEmailKey"),       QStringLiteral("kPhoneKey"),
             QStringLiteral("kFirebaseTokenKey"),   QStringLiteral("kSocketsPublicKeyKey"),
             QStringLiteral("kInstallationIdKey") };
}
