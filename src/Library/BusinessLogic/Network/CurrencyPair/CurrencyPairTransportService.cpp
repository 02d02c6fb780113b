/*
 * Requests the pairs of a currency through a query and a single pair through a checked path.
 */
#include "Library/BusinessLogic/Network/CurrencyPair/CurrencyPairTransportService.h"

CurrencyPairTransportService::CurrencyPairTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> CurrencyPairTransportService::loadPairs(K::Pairs::Currency currency)
{
    return get(QStringLiteral("api/CurrencyPairs"), K::Pairs::listParameters(currency));
}

Single<JsonReply> CurrencyPairTransportService::loadPair(const QString& id)
{
    // Capturing by reference works because withPathId() runs the lambda before it returns, or not
    // at all.
    return withPathId(id, [&] { return get(QStringLiteral("api/CurrencyPair/%1").arg(id)); });
}
