#pragma once

#include "Library/BusinessLogic/Models/Alerts/ProductAlertDomainModel.h"
#include "Library/BusinessLogic/Models/Alerts/SetAlertDomainModel.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonValue>
#include <QString>

#include <vector>

// The user's price alerts. Every stream issues its request when subscribed and delivers on the
// main thread.
class AlertContentService
{
public:
    virtual ~AlertContentService() = default;

    // Replaces the alerts of one product; answers with the alerts as the service stored them.
    virtual Single<std::vector<SetAlertDomainModel>>
    setAlerts(const std::vector<SetAlertDomainModel>& alerts, const QString& productId) = 0;
    virtual Single<std::vector<ProductAlertDomainModel>> loadAlertedProducts() = 0;
    virtual Single<std::vector<SetAlertDomainModel>> loadAlerts(const QString& productId) = 0;
    // The replies of the two deletions are not read: only success or failure matters.
    virtual Single<QJsonValue> deleteAlerts(qint64 productId) = 0;
    virtual Single<QJsonValue> deleteAllAlerts() = 0;
};
