#pragma once

#include "Library/BusinessLogic/Network/Base/JsonReply.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

class NetworkTransport;

// The user data area of the REST service: the token endpoint (login, renewal, device-token
// registration), the user profile and logout. Each operation describes one request and returns
// the transport's stream of parsed JSON.
class UserTransportService
{
public:
    static constexpr const char* kUserProfilePath = "api/UserProfile";
    static constexpr const char* kLogoutPath = "api/Logout";

    // Without a transport, every request goes through the shared transport as it stands when
    // the request is made.
    explicit UserTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // POST "token" with the token form: "client_id", "grant_type" = "identity", and "email" and
    // "device_token" when given.
    Single<JsonReply> requestToken(const QString& clientId, const std::optional<QString>& email,
                                   const std::optional<QString>& deviceToken);
    // GET "api/UserProfile".
    Single<JsonReply> loadUserProfile();
    // PUT "api/UserProfile" with the profile as JSON body (no body when absent).
    Single<JsonReply> updateUserProfile(const std::optional<QJsonObject>& profile);
    // PUT "api/UserProfile?saveOnlyNumber=true" with {"TraderPhoneNumber": number}.
    Single<JsonReply> saveTraderPhoneNumber(const QString& number);
    // GET "api/Logout".
    Single<JsonReply> logout();

private:
    std::shared_ptr<NetworkTransport> transport() const;

    std::shared_ptr<NetworkTransport> transport_;
};
