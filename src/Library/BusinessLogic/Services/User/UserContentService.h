#pragma once

#include "Library/BusinessLogic/Models/User/UserProfileDomainModel.h"
#include "Library/BusinessLogic/Network/Session/TokenReply.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The user data area for the screens: login, token renewal, device-token registration, logout
// and the user profile. Every stream delivers on the main thread.
class UserContentService
{
public:
    virtual ~UserContentService() = default;

    // Sends the token form with the e-mail address (and the stored device token, if any); an
    // absent reply means the service's answer lacked one of the token fields.
    virtual Single<std::optional<TokenReply>> authorize(const QString& email) = 0;
    // Sends the token form with the stored device token, if any, and no e-mail address.
    virtual Single<std::optional<TokenReply>> refreshToken() = 0;
    // Sends the token form with the given device token and no e-mail address.
    virtual Single<std::optional<TokenReply>> registerDeviceToken(const QString& deviceToken) = 0;
    // Logs out, clears the stored credentials and renews the token; emits once when the
    // renewal is done, whatever its outcome. A failed logout request clears nothing.
    virtual Single<Unit> logout() = 0;
    virtual Single<std::optional<UserProfileDomainModel>> loadUserProfile() = 0;
    // The profile as the record's encoding; the reply body is not read.
    virtual Single<QJsonValue> updateUserProfile(const std::optional<QJsonObject>& profile) = 0;
    virtual Single<QJsonValue> saveTraderPhoneNumber(const QString& phoneNumber) = 0;
};
