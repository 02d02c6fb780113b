#include "Library/BusinessLogic/Network/TitleData/TitleDataTransportService.h"

TitleDataTransportService::TitleDataTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<QJsonValue> TitleDataTransportService::loadETFTitle()
{
    return get(QStringLiteral("api/Funds/Title/ETF"));
}

Single<QJsonValue> TitleDataTransportService::loadMutualFundsTitle()
{
    return get(QStringLiteral("api/Funds/Title/MutualFunds"));
}
