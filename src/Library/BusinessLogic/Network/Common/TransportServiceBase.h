#pragma once

#include "Library/BusinessLogic/Network/Base/HTTPHeaders.h"
#include "Library/BusinessLogic/Network/Base/HTTPMethod.h"
#include "Library/BusinessLogic/Network/Base/JsonReply.h"
#include "Library/BusinessLogic/Network/Base/RoutePathId.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class NetworkTransport;

// What the transport services of the data areas share: the transport they talk through and the
// few request shapes they use. Every request is delivered on the main thread, also after the
// service itself is gone.
class TransportServiceBase
{
public:
    virtual ~TransportServiceBase() = default;

protected:
    // Without a transport, every request goes through the shared transport as it stands when
    // the request is made.
    explicit TransportServiceBase(std::shared_ptr<NetworkTransport> transport);

    std::shared_ptr<NetworkTransport> transport() const;

    // A URL-form request whose parameters (if any) travel in the query string for GET and
    // DELETE; needsToken is always on.
    Single<JsonReply> request(const QString& path, HTTPMethod method,
                              const std::optional<QJsonObject>& query = std::nullopt, bool handleForbidden = true,
                              const HTTPHeaders& headers = {}) const;
    Single<JsonReply> get(const QString& path, const std::optional<QJsonObject>& query = std::nullopt,
                          bool handleForbidden = true, const HTTPHeaders& headers = {}) const
    {
        return request(path, HTTPMethod::get, query, handleForbidden, headers);
    }

    // A request with the value as its JSON body and "Content-Type: application/json".
    Single<JsonReply> sendJson(const QString& path, HTTPMethod method, const QJsonValue& body) const;

    // The request that makeRequest() builds once the identifier is known to be a decimal
    // integer; any other identifier could change the route, and fails with the bad-request
    // error when subscribed, without sending anything.
    template<typename MakeRequest>
    static Single<JsonReply> withPathId(const QString& id, MakeRequest makeRequest)
    {
        if (!RoutePathId::isValid(id)) {
            return Single<JsonReply>::failure(ErrorBuilder(K::ErrorsConstant::badRequest));
        }
        return makeRequest();
    }

    static const HTTPHeaders& jsonContentType();

private:
    std::shared_ptr<NetworkTransport> transport_;
};
