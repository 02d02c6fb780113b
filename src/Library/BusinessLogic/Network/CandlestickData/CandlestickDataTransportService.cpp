#include "Library/BusinessLogic/Network/CandlestickData/CandlestickDataTransportService.h"

CandlestickDataTransportService::CandlestickDataTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<QJsonValue> CandlestickDataTransportService::loadSMICandlesticks()
{
    return get(QStringLiteral("api/CandlesticksGraph/Smi"));
}

Single<QJsonValue> CandlestickDataTransportService::loadMidCapCandlesticks()
{
    return get(QStringLiteral("api/CandlesticksGraph/MidCap"));
}

Single<QJsonValue> CandlestickDataTransportService::loadETFCandlesticks()
{
    return get(QStringLiteral("api/CandlesticksGraph/Funds/ETF"));
}

Single<QJsonValue> CandlestickDataTransportService::loadMutualFundCandlesticks()
{
    return get(QStringLiteral("api/CandlesticksGraph/Funds/MutualFunds"));
}
