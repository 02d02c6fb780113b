#pragma once

#include "Library/BusinessLogic/Models/Markets/CandlestickDomainModel.h"
#include "Library/Constants/Errors/Single.h"

#include <vector>

// The candlestick series of the four share and fund lists. Every stream issues its request when
// subscribed and delivers on the main thread.
class CandlestickDataContentService
{
public:
    virtual ~CandlestickDataContentService() = default;

    virtual Single<std::vector<CandlestickDomainModel>> loadSMICandlesticks() = 0;
    virtual Single<std::vector<CandlestickDomainModel>> loadMidCapCandlesticks() = 0;
    virtual Single<std::vector<CandlestickDomainModel>> loadETFCandlesticks() = 0;
    virtual Single<std::vector<CandlestickDomainModel>> loadMutualFundCandlesticks() = 0;
};
