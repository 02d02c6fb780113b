/*
 * Implements the alert operations over a transport object and a JSON mapper, both given at
 * construction and kept as members. Setting and loading yield streams of domain models, whereas
 * the two deletions yield a JSON value.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Alert/AlertTransportService.h"
#include "Library/BusinessLogic/Services/Alert/AlertContentService.h"

#include <memory>

class AlertContentServiceImpl : public AlertContentService
{
public:
    AlertContentServiceImpl(std::shared_ptr<AlertTransportService> transportService, NativeJSONMapper mapper);

    Single<std::vector<SetAlertDomainModel>> setAlerts(const std::vector<SetAlertDomainModel>& alerts,
                                                       const QString& productId) override;
    Single<std::vector<ProductAlertDomainModel>> loadAlertedProducts() override;
    Single<std::vector<SetAlertDomainModel>> loadAlerts(const QString& productId) override;
    /* The product is a number here, while setAlerts and loadAlerts take it as text. */
    Single<QJsonValue> deleteAlerts(qint64 productId) override;
    Single<QJsonValue> deleteAllAlerts() override;

private:
    std::shared_ptr<AlertTransportService> transportService_;
    NativeJSONMapper mapper_;
};
