#include "Library/BusinessLogic/Network/Indices/IndicesTransportService.h"

IndicesTransportService::IndicesTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<QJsonValue> IndicesTransportService::loadExternalIndices()
{
    return get(QStringLiteral("api/Indices/external"));
}

Single<QJsonValue> IndicesTransportService::loadSMIIndex()
{
    return get(QStringLiteral("api/Indices/SMI"));
}

Single<QJsonValue> IndicesTransportService::loadMidCapIndex()
{
    return get(QStringLiteral("api/Indices/MidCap"));
}

Single<QJsonValue> IndicesTransportService::loadIndex(const QString& id)
{
    return withPathId(id, [&] { return get(QStringLiteral("api/Index/") + id); });
}
