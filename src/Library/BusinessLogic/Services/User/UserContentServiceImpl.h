/*
 * Declares the user service over one transport service and one mapper. The three token operations
 * go through the private requestToken, and parseTokenResponse offers the same reading of a reply
 * to callers that already hold one.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/User/UserTransportService.h"
#include "Library/BusinessLogic/Services/User/UserContentService.h"

#include <memory>

class UserContentServiceImpl : public UserContentService
{
public:
    UserContentServiceImpl(std::shared_ptr<UserTransportService> transportService, NativeJSONMapper mapper);

    Single<std::optional<TokenReply>> authorize(const QString& email) override;
    Single<std::optional<TokenReply>> refreshToken() override;
    Single<std::optional<TokenReply>> registerDeviceToken(const QString& deviceToken) override;
    Single<Unit> logout() override;
    Single<std::optional<UserProfileDomainModel>> loadUserProfile() override;
    Single<QJsonValue> updateUserProfile(const std::optional<QJsonObject>& profile) override;
    Single<QJsonValue> saveTraderPhoneNumber(const QString& phoneNumber) override;

    // Reads a token reply (clearing the stored credentials first when it says "resetEmail").
    std::optional<TokenReply> parseTokenResponse(const QJsonValue& reply) const;

private:
    // An absent e-mail address marks a renewal or device registration; authorize is the caller
    // that supplies one.
    Single<std::optional<TokenReply>> requestToken(const std::optional<QString>& email,
                                                   const std::optional<QString>& deviceToken);

    // Shared ownership matters here: the logout stream holds a second reference, which can outlast
    // this object.
    std::shared_ptr<UserTransportService> transportService_;
    NativeJSONMapper mapper_;
};
