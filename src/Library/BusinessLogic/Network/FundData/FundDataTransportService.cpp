/*
 * Requests the two fund lists from fixed routes and a single fund from a route built around a
 * checked identifier.
 */
#include "Library/BusinessLogic/Network/FundData/FundDataTransportService.h"

FundDataTransportService::FundDataTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> FundDataTransportService::loadETFs()
{
    return get(QStringLiteral("api/Funds/ETF"));
}

Single<JsonReply> FundDataTransportService::loadMutualFunds()
{
    return get(QStringLiteral("api/Funds/MutualFunds"));
}

Single<JsonReply> FundDataTransportService::loadFund(const QString& id)
{
    // "12" gives "api/Fund/12/"; "1/2" fails in withPathId() before a path is built.
    return withPathId(id, [&] { return get(QStringLiteral("api/Fund/") + id + QLatin1Char('/')); });
}
