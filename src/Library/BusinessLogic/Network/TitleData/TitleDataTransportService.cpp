/*
 * Requests the titles of the two fund lists through the inherited get, with a fixed path for each
 * and no parameters.
 */
#include "Library/BusinessLogic/Network/TitleData/TitleDataTransportService.h"

TitleDataTransportService::TitleDataTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> TitleDataTransportService::loadETFTitle()
{
    return get(QStringLiteral("api/Funds/Title/ETF"));
}

Single<JsonReply> TitleDataTransportService::loadMutualFundsTitle()
{
    return get(QStringLiteral("api/Funds/Title/MutualFunds"));
}
