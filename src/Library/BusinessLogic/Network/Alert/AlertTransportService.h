#pragma once

#include "Library/BusinessLogic/Models/Alerts/SetAlertDomainModel.h"
#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

#include <vector>

// The price alerts of one product, the products that have alerts, saving and deleting.
class AlertTransportService : public TransportServiceBase
{
public:
    explicit AlertTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // POST "api/Alerts/<productId>" with the alerts as a JSON array body.
    Single<JsonReply> setAlerts(const std::vector<SetAlertDomainModel>& alerts, const QString& productId);
    // GET "api/ManageAlerts".
    Single<JsonReply> loadAlertedProducts();
    // GET "api/Alerts/<productId>".
    Single<JsonReply> loadAlerts(const QString& productId);
    // DELETE "api/Alerts/<productId>".
    Single<JsonReply> deleteAlerts(qint64 productId);
    // DELETE "api/Alerts".
    Single<JsonReply> deleteAllAlerts();
};
