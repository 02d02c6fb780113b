/*
 * Declares the candlestick service as a thin layer between a transport object and a JSON mapper.
 * Its loaders share one private step that turns a reply stream into records.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/CandlestickData/CandlestickDataTransportService.h"
#include "Library/BusinessLogic/Services/CandlestickData/CandlestickDataContentService.h"

#include <memory>

class CandlestickDataContentServiceImpl : public CandlestickDataContentService
{
public:
    CandlestickDataContentServiceImpl(std::shared_ptr<CandlestickDataTransportService> transportService,
                                      NativeJSONMapper mapper);

    Single<std::vector<CandlestickDomainModel>> loadSMICandlesticks() override;
    Single<std::vector<CandlestickDomainModel>> loadMidCapCandlesticks() override;
    Single<std::vector<CandlestickDomainModel>> loadETFCandlesticks() override;
    Single<std::vector<CandlestickDomainModel>> loadMutualFundCandlesticks() override;

private:
    /* Takes the reply stream of whichever list was asked for, so a change to how candlesticks are
       decoded is made here once. */
    Single<std::vector<CandlestickDomainModel>> candlesticks(const Single<JsonReply>& reply) const;

    std::shared_ptr<CandlestickDataTransportService> transportService_;
    NativeJSONMapper mapper_;
};
