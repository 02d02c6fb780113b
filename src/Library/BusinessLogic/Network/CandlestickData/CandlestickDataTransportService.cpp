/*
 * Maps each candlestick series to one fixed GET route without parameters. The calls go through
 * get() of the base class with its defaults, so each one asks for a token and has handleForbidden
 * on; the reply is passed on unparsed.
 */
#include "Library/BusinessLogic/Network/CandlestickData/CandlestickDataTransportService.h"

CandlestickDataTransportService::CandlestickDataTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> CandlestickDataTransportService::loadSMICandlesticks()
{
    return get(QStringLiteral("api/CandlesticksGraph/Smi"));
}

Single<JsonReply> CandlestickDataTransportService::loadMidCapCandlesticks()
{
    return get(QStringLiteral("api/CandlesticksGraph/MidCap"));
}

Single<JsonReply> CandlestickDataTransportService::loadETFCandlesticks()
{
    return get(QStringLiteral("api/CandlesticksGraph/Funds/ETF"));
}

Single<JsonReply> CandlestickDataTransportService::loadMutualFundCandlesticks()
{
    return get(QStringLiteral("api/CandlesticksGraph/Funds/MutualFunds"));
}
