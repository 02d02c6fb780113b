/*
 * Requests two fixed share lists and single shares through the inherited get; only the single
 * request depends on input, and its id goes through withPathId.
 */
#include "Library/BusinessLogic/Network/Underlying/UnderlyingTransportService.h"

UnderlyingTransportService::UnderlyingTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> UnderlyingTransportService::loadSMIUnderlyings()
{
    return get(QStringLiteral("api/Underlyings/SMI"));
}

Single<JsonReply> UnderlyingTransportService::loadMidCapUnderlyings()
{
    return get(QStringLiteral("api/Underlyings/MidCap"));
}

Single<JsonReply> UnderlyingTransportService::loadUnderlying(const QString& id)
{
    // An id of "42" gives "api/Underlying/42/".
    return withPathId(id, [&] { return get(QStringLiteral("api/Underlying/") + id + QLatin1Char('/')); });
}
