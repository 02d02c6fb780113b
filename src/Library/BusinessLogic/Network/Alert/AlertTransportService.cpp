/*
 * Turns each alert operation into one HTTP call on the base class and hands back its reply stream
 * undecoded. Calls for one product share the path built by alertsPath; text ids pass through
 * withPathId first.
 */
#include "Library/BusinessLogic/Network/Alert/AlertTransportService.h"

namespace {

const QString kAlertsPath = QStringLiteral("api/Alerts");

QString alertsPath(const QString& productId)
{
    return kAlertsPath + QLatin1Char('/') + productId;
}

} // namespace

AlertTransportService::AlertTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> AlertTransportService::setAlerts(const std::vector<SetAlertDomainModel>& alerts,
                                                   const QString& productId)
{
    // Built before the id is looked at. The lambda below holds it by reference, so it is usable
    // only during this call.
    const QJsonArray body = SetAlertDomainModel::saveBody(alerts);
    return withPathId(productId, [&] { return sendJson(alertsPath(productId), HTTPMethod::post, body); });
}

Single<JsonReply> AlertTransportService::loadAlertedProducts()
{
    return get(QStringLiteral("api/ManageAlerts"), std::nullopt, true, jsonContentType());
}

Single<JsonReply> AlertTransportService::loadAlerts(const QString& productId)
{
    return withPathId(productId, [&] { return get(alertsPath(productId), std::nullopt, true, jsonContentType()); });
}

Single<JsonReply> AlertTransportService::deleteAlerts(qint64 productId)
{
    // A number always gives a non-empty path segment, so this id skips withPathId.
    return request(alertsPath(QString::number(productId)), HTTPMethod::delete_);
}

Single<JsonReply> AlertTransportService::deleteAllAlerts()
{
    return request(kAlertsPath, HTTPMethod::delete_);
}
