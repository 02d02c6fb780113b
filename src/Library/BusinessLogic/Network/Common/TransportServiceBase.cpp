/*
 * Turns the few request shapes of the derived services into calls on a transport. request() and
 * sendJson() both go through transport(), so the choice between the injected and the shared one is
 * made anew for each request.
 */
#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

#include "Library/BusinessLogic/Network/Base/NetworkTransport.h"

TransportServiceBase::TransportServiceBase(std::shared_ptr<NetworkTransport> transport)
    : transport_(std::move(transport))
{
}

std::shared_ptr<NetworkTransport> TransportServiceBase::transport() const
{
    return transport_ ? transport_ : NetworkTransport::shared();
}

Single<JsonReply> TransportServiceBase::request(const QString& path, HTTPMethod method,
                                                const std::optional<QJsonObject>& query, bool handleForbidden,
                                                const HTTPHeaders& headers) const
{
    // The literal true is needsToken. With methodDependent, a POST made through here would carry
    // its parameters in a form body.
    return transport()->requestWith(path, method, URLEncoding::methodDependent, query, headers, true, handleForbidden);
}

Single<JsonReply> TransportServiceBase::sendJson(const QString& path, HTTPMethod method, const QJsonValue& body) const
{
    return transport()->send(path, method, body, jsonContentType());
}

const HTTPHeaders& TransportServiceBase::jsonContentType()
{
    // Built once, on first use, so the returned reference stays valid after the call.
    static const HTTPHeaders headers { { QStringLiteral("Content-Type"), QStringLiteral("application/json") } };
    return headers;
}
