/*
 * Connects the alert requests of the transport service with the domain models. Each call takes the
 * transport's reply stream and wraps it: ReplyMapping turns the replies to loading and saving into
 * model vectors with the one stored mapper, while JsonReply::values hands the deletion replies on
 * as plain JSON.
 */
#include "Library/BusinessLogic/Services/Alert/AlertContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

// Every method dereferences the transport service, so it must not be null.
AlertContentServiceImpl::AlertContentServiceImpl(std::shared_ptr<AlertTransportService> transportService,
                                                 NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::vector<SetAlertDomainModel>>
AlertContentServiceImpl::setAlerts(const std::vector<SetAlertDomainModel>& alerts, const QString& productId)
{
    return ReplyMapping::map<std::vector<SetAlertDomainModel>>(transportService_->setAlerts(alerts, productId),
                                                               mapper_);
}

Single<std::vector<ProductAlertDomainModel>> AlertContentServiceImpl::loadAlertedProducts()
{
    return ReplyMapping::map<std::vector<ProductAlertDomainModel>>(transportService_->loadAlertedProducts(), mapper_);
}

Single<std::vector<SetAlertDomainModel>> AlertContentServiceImpl::loadAlerts(const QString& productId)
{
    return ReplyMapping::map<std::vector<SetAlertDomainModel>>(transportService_->loadAlerts(productId), mapper_);
}

Single<QJsonValue> AlertContentServiceImpl::deleteAlerts(qint64 productId)
{
    // No model is built here, so the mapper plays no part in a deletion.
    return JsonReply::values(transportService_->deleteAlerts(productId));
}

Single<QJsonValue> AlertContentServiceImpl::deleteAllAlerts()
{
    return JsonReply::values(transportService_->deleteAllAlerts());
}
