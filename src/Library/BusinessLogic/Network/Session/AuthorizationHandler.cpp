#include "Library/BusinessLogic/Network/Session/AuthorizationHandler.h"

#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/BusinessLogic/Network/User/UserTransportService.h"
#include "Library/Constants/InstallationId.h"
#include "Library/Extensions/InstallationIdManager.h"
#include "Library/Logger/Logger.h"
#include "Platform/Core/Keychain.h"
#include "Platform/Core/MainQueue.h"
#include "Platform/Core/UserDefaults.h"

#include <QList>

namespace {

// The renewal state; touched on the main thread only.
QList<AuthorizationHandler::Completion> pendingCompletions;
bool refreshing = false;

// The keychain's writes go on behind the requests that wait for the token: this process reads
// the new values at once.
void storeReply(const TokenReply& reply)
{
    Keychain::shared().store(QString::fromLatin1(StoredSettings::kUserTokenKey), reply.token);
    StoredSettings::setAuthStatus(authStatusFromRole(reply.status));
    Keychain::shared().store(QString::fromLatin1(StoredSettings::kSocketsPublicKeyKey), reply.publicKey);
}

} // namespace

void AuthorizationHandler::refreshToken(Completion completion)
{
    MainQueue::asyncOrNow([completion = std::move(completion)]() mutable { startRefresh(std::move(completion)); });
}

void AuthorizationHandler::startRefresh(Completion completion)
{
    pendingCompletions.append(std::move(completion));
    if (refreshing) {
        return; // joined the renewal in flight
    }
    refreshing = true;
    // The request carries the device token and the installation id, read once the secret store
    // has answered for them; the main thread goes on meanwhile.
    Keychain::shared().whenReadable({ QString::fromLatin1(StoredSettings::kFirebaseTokenKey),
                                      QString::fromLatin1(InstallationIdManager::kKeychainKey) },
                                    [] { sendRefresh(); });
}

void AuthorizationHandler::sendRefresh()
{
    const std::optional<QString> deviceToken = Keychain::shared().get(
        QString::fromLatin1(StoredSettings::kFirebaseTokenKey));
    transportService()
        .requestToken(K::installationId(), std::nullopt, deviceToken)
        .subscribe([](QJsonValue reply) { handleRefreshReply(TokenReply::parse(reply)); },
                   [](ErrorBuilder error) { completeAll(QString(), error, true); });
}

void AuthorizationHandler::handleRefreshReply(const std::optional<TokenReply>& reply)
{
    if (!reply) {
        completeAll(QString(), ErrorBuilder(K::ErrorsConstant::serverError), true);
        return;
    }
    // The token itself is a credential and is never written to the log.
    Logger::log(QStringLiteral("New token is: [redacted]"), Logger::LogType::default_, Logger::Level::info);
    storeReply(*reply);
    completeAll(reply->token, std::nullopt, false);
}

void AuthorizationHandler::completeAll(const QString& token, const std::optional<ErrorBuilder>& error, bool isError)
{
    const Outcome outcome { isError ? QString() : token,
                            isError ? std::optional<ErrorBuilder>(
                                error.value_or(ErrorBuilder(K::ErrorsConstant::serverError)))
                                    : std::nullopt };
    // Completions that ask for a renewal from inside their call start a new one: the queue is
    // taken and the flag cleared before the calls.
    const QList<Completion> completions = std::exchange(pendingCompletions, {});
    refreshing = false;
    for (const Completion& completion : completions) {
        if (completion) {
            completion(outcome);
        }
    }
}

bool AuthorizationHandler::isRefreshing()
{
    return refreshing;
}

void AuthorizationHandler::registerDeviceToken(const QString& deviceToken)
{
    MainQueue::asyncOrNow([deviceToken] {
        const std::optional<QString> registered = Keychain::shared().get(
            QString::fromLatin1(StoredSettings::kFirebaseTokenKey));
        if (registered == deviceToken) {
            return;
        }
        transportService()
            .requestToken(K::installationId(), std::nullopt, deviceToken)
            .subscribe(
                [deviceToken](QJsonValue value) {
                    const std::optional<TokenReply> reply = TokenReply::parse(value);
                    if (!reply) {
                        return; // offered again at the next registration
                    }
                    Keychain::shared().store(QString::fromLatin1(StoredSettings::kFirebaseTokenKey), deviceToken);
                    Keychain::shared().store(QString::fromLatin1(StoredSettings::kUserTokenKey), reply->token);
                    Keychain::shared().store(QString::fromLatin1(StoredSettings::kSocketsPublicKeyKey),
                                             reply->publicKey);
                    StoredSettings::setAuthStatus(authStatusFromRole(reply->status));
                },
                {});
    });
}

UserTransportService& AuthorizationHandler::transportService()
{
    // Kept for the life of the process; it sends through the shared transport.
    static UserTransportService service;
    return service;
}
