/*
 * Requests the index groups from fixed routes and a single index by identifier, all with the
 * default token and forbidden handling of get().
 */
#include "Library/BusinessLogic/Network/Indices/IndicesTransportService.h"

IndicesTransportService::IndicesTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> IndicesTransportService::loadExternalIndices()
{
    return get(QStringLiteral("api/Indices/external"));
}

Single<JsonReply> IndicesTransportService::loadSMIIndex()
{
    return get(QStringLiteral("api/Indices/SMI"));
}

Single<JsonReply> IndicesTransportService::loadMidCapIndex()
{
    return get(QStringLiteral("api/Indices/MidCap"));
}

Single<JsonReply> IndicesTransportService::loadIndex(const QString& id)
{
    // The path is joined only after the check, so "7" gives "api/Index/7" and an empty identifier
    // yields the bad-request failure.
    return withPathId(id, [&] { return get(QStringLiteral("api/Index/") + id); });
}
