/*
 * Uploads a report by handing the given object unchanged to the inherited sendJson as a POST and
 * returning its reply stream.
 */
#include "Library/BusinessLogic/Network/Statistics/StatisticsTransportService.h"

StatisticsTransportService::StatisticsTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> StatisticsTransportService::saveStatistics(const QJsonObject& report)
{
    return sendJson(QStringLiteral("api/Statistics/Save"), HTTPMethod::post, report);
}
