#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The candlestick series of the four share and fund lists.
class CandlestickDataTransportService : public TransportServiceBase
{
public:
    explicit CandlestickDataTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/CandlesticksGraph/Smi" (this route spells it "Smi").
    Single<JsonReply> loadSMICandlesticks();
    // GET "api/CandlesticksGraph/MidCap".
    Single<JsonReply> loadMidCapCandlesticks();
    // GET "api/CandlesticksGraph/Funds/ETF".
    Single<JsonReply> loadETFCandlesticks();
    // GET "api/CandlesticksGraph/Funds/MutualFunds".
    Single<JsonReply> loadMutualFundCandlesticks();
};
