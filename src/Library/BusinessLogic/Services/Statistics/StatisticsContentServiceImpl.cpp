/*
 * Hands a usage report to the transport service and passes the reply on as raw JSON.
 */
#include "Library/BusinessLogic/Services/Statistics/StatisticsContentServiceImpl.h"

StatisticsContentServiceImpl::StatisticsContentServiceImpl(std::shared_ptr<StatisticsTransportService> transportService,
                                                           NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<QJsonValue> StatisticsContentServiceImpl::sendStatistics(const QJsonObject& report)
{
    // The mapper plays no part here, because the caller receives the value unconverted.
    return JsonReply::values(transportService_->saveStatistics(report));
}
