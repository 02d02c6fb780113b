/*
 * Describes the token, profile and logout requests and hands them to a NetworkTransport, which is
 * chosen anew for each call. The token request sends a form, while the two profile updates use
 * JSON through the transport's send. The profile read and the logout pass the same options and
 * differ only in their path.
 */
#include "Library/BusinessLogic/Network/User/UserTransportService.h"

#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"

#include <QUrlQuery>

namespace {

const HTTPHeaders& jsonContentType()
{
    // Built once on first use and shared by both PUT requests, so returning a reference is enough.
    static const HTTPHeaders headers { { QStringLiteral("Content-Type"), QStringLiteral("application/json") } };
    return headers;
}

} // namespace

UserTransportService::UserTransportService(std::shared_ptr<NetworkTransport> transport)
    : transport_(std::move(transport))
{
}

std::shared_ptr<NetworkTransport> UserTransportService::transport() const
{
    return transport_ ? transport_ : NetworkTransport::shared();
}

Single<JsonReply> UserTransportService::requestToken(const QString& clientId, const std::optional<QString>& email,
                                                     const std::optional<QString>& deviceToken)
{
    QJsonObject form {
        { QStringLiteral("client_id"), clientId },
        { QStringLiteral("grant_type"), QStringLiteral("identity") },
    };
    // An absent value leaves its key out of the form, while a present but empty text is still
    // inserted.
    if (email) {
        form.insert(QStringLiteral("email"), *email);
    }
    if (deviceToken) {
        form.insert(QStringLiteral("device_token"), *deviceToken);
    }
    const HTTPHeaders headers { { QStringLiteral("Content-Type"),
                                  QStringLiteral("application/x-www-form-urlencoded") } };
    return transport()->requestWith(QString::fromLatin1(NetworkTransport::kTokenPath), HTTPMethod::post,
                                    URLEncoding::httpBody, form, headers, false, true);
}

Single<JsonReply> UserTransportService::loadUserProfile()
{
    return transport()->requestWith(QString::fromLatin1(kUserProfilePath), HTTPMethod::get,
                                    URLEncoding::methodDependent, std::nullopt, {}, true, true);
}

Single<JsonReply> UserTransportService::updateUserProfile(const std::optional<QJsonObject>& profile)
{
    // Stays empty without a profile. That differs from an empty profile object, which is still
    // passed on as a body.
    std::optional<QJsonValue> body;
    if (profile) {
        body = QJsonValue(*profile);
    }
    return transport()->send(QString::fromLatin1(kUserProfilePath), HTTPMethod::put, body, jsonContentType());
}

Single<JsonReply> UserTransportService::saveTraderPhoneNumber(const QString& number)
{
    const QJsonObject body { { QStringLiteral("TraderPhoneNumber"), number } };
    // Builds the request from the address it is given, because the query belongs on the URL while
    // the body carries the number. It captures nothing, so it can outlive this call.
    auto onlyNumber = [](const QUrl& address) -> std::optional<QNetworkRequest> {
        QUrl url = address;
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("saveOnlyNumber"), QStringLiteral("true"));
        // Replaces any query the address already has.
        url.setQuery(query);
        QNetworkRequest request(url);
        // A new QNetworkRequest has no transfer timeout of its own, so it is set here. Qt takes
        // milliseconds, so kRequestTimeout must count in that unit.
        request.setTransferTimeout(static_cast<int>(NetworkTransport::kRequestTimeout.count()));
        return request;
    };
    return transport()->send(QString::fromLatin1(kUserProfilePath), HTTPMethod::put, QJsonValue(body),
                             jsonContentType(), onlyNumber);
}

Single<JsonReply> UserTransportService::logout()
{
    return transport()->requestWith(QString::fromLatin1(kLogoutPath), HTTPMethod::get, URLEncoding::methodDependent,
                                    std::nullopt, {}, true, true);
}
