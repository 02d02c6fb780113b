/*
 * Keeps the scenes in one list sorted by name, filled by static Registration objects before main()
 * and read through shared() afterwards. It also signs a demo user in for scenes that need one: the
 * constructor sends the request, waits in a local event loop and stores the credentials, and the
 * destructor clears them.
 */
#include "SceneRegistry.h"

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Session/AuthStatus.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/BusinessLogic/Network/User/UserTransportService.h"
#include "Library/BusinessLogic/Services/User/UserContentServiceImpl.h"
#include "Platform/Core/Keychain.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

SceneRegistry::Registration::Registration(Scene scene)
{
    SceneRegistry::shared().add(std::move(scene));
}

SceneRegistry::DemoSignIn::DemoSignIn(const QString& email)
{
    UserContentServiceImpl users(std::make_shared<UserTransportService>(),
                                 NativeJSONMapper(JSONDecoder::secondsSince1970()));
    std::optional<TokenReply> reply;
    bool answered = false;
    QEventLoop loop;
    users.authorize(email).subscribe(
        [&](std::optional<TokenReply> value) {
            // The reply may be empty; that counts as answered but not as signed in.
            reply = std::move(value);
            answered = true;
            loop.quit();
        },
        [&](const ErrorBuilder&) {
            answered = true;
            loop.quit();
        });
    // The callbacks may already have run inside subscribe(). Quitting a loop that is not yet
    // running has no effect, so exec() would then wait out the whole 30 seconds.
    if (!answered) {
        // Only a service that never answers meets this bound.
        QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // An error, an empty reply and a timeout all end here, with nothing stored and signedIn_ still
    // false.
    if (!reply) {
        std::fprintf(stderr, "dev-snapshot: the local service did not sign %s in\n", qUtf8Printable(email));
        return;
    }
    Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserTokenKey), reply->token);
    Keychain::shared().set(QString::fromLatin1(StoredSettings::kUserEmailKey), email);
    Keychain::shared().set(QString::fromLatin1(StoredSettings::kSocketsPublicKeyKey), reply->publicKey);
    StoredSettings::setAuthStatus(authStatusFromRole(reply->status));
    signedIn_ = true;
}

SceneRegistry::DemoSignIn::~DemoSignIn()
{
    StoredSettings::clearCredentials();
}

SceneRegistry& SceneRegistry::shared()
{
    // Built on first use: the Registration objects of the scene files run before main(), in no
    // particular order.
    static SceneRegistry registry;
    return registry;
}

const std::vector<SceneRegistry::Scene>& SceneRegistry::scenes() const
{
    return scenes_;
}

QStringList SceneRegistry::names() const
{
    QStringList result;
    for (const Scene& scene : scenes_) {
        result.append(scene.name);
    }
    return result;
}

const SceneRegistry::Scene* SceneRegistry::find(const QString& name) const
{
    const auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                 [&](const Scene& scene) { return scene.name == name; });
    // Points into the vector, so it holds only until the next add().
    return it == scenes_.end() ? nullptr : &*it;
}

void SceneRegistry::add(Scene scene)
{
    if (find(scene.name)) {
        // Runs before main(): no Qt message handler to rely on yet.
        std::fprintf(stderr, "dev-snapshot: two scenes are named \"%s\"\n", qPrintable(scene.name));
        std::abort();
    }
    // Finds the first name not less than the new one: with "a" and "c" present, "b" goes in at
    // index 1. The order thus never depends on which file registers first.
    const auto position = std::lower_bound(scenes_.begin(), scenes_.end(), scene.name,
                                           [](const Scene& s, const QString& name) { return s.name < name; });
    scenes_.insert(position, std::move(scene));
}
