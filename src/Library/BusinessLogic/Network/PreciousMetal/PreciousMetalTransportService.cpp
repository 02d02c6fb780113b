/*
 * Builds the two precious-metal requests on the inherited helpers: the list turns its currency
 * into query parameters, the single one puts its id into the path through withPathId.
 */
#include "Library/BusinessLogic/Network/PreciousMetal/PreciousMetalTransportService.h"

PreciousMetalTransportService::PreciousMetalTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> PreciousMetalTransportService::loadPairs(K::Pairs::Currency currency)
{
    return get(QStringLiteral("api/PreciousMetals"), K::Pairs::listParameters(currency));
}

Single<JsonReply> PreciousMetalTransportService::loadPair(const QString& id)
{
    return withPathId(id, [&] { return get(QStringLiteral("api/PreciousMetal/%1").arg(id)); });
}
