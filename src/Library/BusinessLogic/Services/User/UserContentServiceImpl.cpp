/*
 * Carries out the user operations over the transport service. Login, renewal and device
 * registration are one token request with different arguments, read by TokenReply. Logout chains
 * the request, the clearing of credentials and a token renewal. The profile load alone uses the
 * mapper; the two updates pass the raw reply on.
 */
#include "Library/BusinessLogic/Services/User/UserContentServiceImpl.h"

#include "Library/BusinessLogic/Network/Session/AuthorizationHandler.h"
#include "Library/BusinessLogic/Network/Session/StoredSettings.h"
#include "Library/Constants/InstallationId.h"
#include "Platform/Core/Keychain.h"

namespace {

// Reads the Keychain on each call and caches nothing, so a newly stored token is used by the next
// request.
std::optional<QString> storedDeviceToken()
{
    return Keychain::shared().get(QString::fromLatin1(StoredSettings::kFirebaseTokenKey));
}

} // namespace

UserContentServiceImpl::UserContentServiceImpl(std::shared_ptr<UserTransportService> transportService,
                                               NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::optional<TokenReply>> UserContentServiceImpl::requestToken(const std::optional<QString>& email,
                                                                       const std::optional<QString>& deviceToken)
{
    // The installation id and both arguments are fixed when the stream is built, not when the
    // reply comes.
    return transportService_->requestToken(K::installationId(), email, deviceToken).map([](QJsonValue reply) {
        return TokenReply::parse(reply);
    });
}

Single<std::optional<TokenReply>> UserContentServiceImpl::authorize(const QString& email)
{
    return requestToken(email, storedDeviceToken());
}

Single<std::optional<TokenReply>> UserContentServiceImpl::refreshToken()
{
    return requestToken(std::nullopt, storedDeviceToken());
}

Single<std::optional<TokenReply>> UserContentServiceImpl::registerDeviceToken(const QString& deviceToken)
{
    // Uses the token passed in rather than the stored one, which may be absent or older.
    return requestToken(std::nullopt, deviceToken);
}

Single<Unit> UserContentServiceImpl::logout()
{
    // The closure takes its own reference to the transport service instead of this, so the stream
    // stays usable after the content service is gone.
    auto transportService = transportService_;
    return Single<Unit>::create([transportService](Single<Unit>::Emitter emitter) {
        transportService->logout().subscribe(
            [emitter](QJsonValue) {
                // Clearing comes first, so that it cannot wipe anything the renewal stores.
                StoredSettings::clearCredentials();
                AuthorizationHandler::refreshToken(
                    [emitter](const AuthorizationHandler::Outcome&) { emitter.onValue(Unit {}); });
            },
            [emitter](ErrorBuilder error) { emitter.onError(std::move(error)); });
    });
}

Single<std::optional<UserProfileDomainModel>> UserContentServiceImpl::loadUserProfile()
{
    using Profile = std::optional<UserProfileDomainModel>;
    // Copied for the same reason as the transport service in logout: the closure must not depend
    // on this object.
    const NativeJSONMapper mapper = mapper_;
    return transportService_->loadUserProfile().flatMap([mapper](QJsonValue reply) {
        Mapped<Profile> mapped = mapper.map<Profile>(reply);
        // The test asks whether the mapping worked, not whether a profile is there. An empty
        // optional is still delivered as a value, while a mapping error becomes the stream's
        // failure.
        return mapped ? Single<Profile>::just(std::move(mapped).value())
                      : Single<Profile>::failure(std::move(mapped).error());
    });
}

Single<QJsonValue> UserContentServiceImpl::updateUserProfile(const std::optional<QJsonObject>& profile)
{
    return JsonReply::values(transportService_->updateUserProfile(profile));
}

Single<QJsonValue> UserContentServiceImpl::saveTraderPhoneNumber(const QString& phoneNumber)
{
    return JsonReply::values(transportService_->saveTraderPhoneNumber(phoneNumber));
}

std::optional<TokenReply> UserContentServiceImpl::parseTokenResponse(const QJsonValue& reply) const
{
    return TokenReply::parse(reply);
}
