/*
 * Holds the content services that a fund list draws on and forwards a load to one of them. The
 * members are interface pointers, so other implementations can be passed in. Handlers go straight
 * on to the streams and are not stored, which means the object does not know whether a load is
 * still running.
 */
#pragma once

#include "Library/BusinessLogic/Services/CandlestickData/CandlestickDataContentService.h"
#include "Library/BusinessLogic/Services/FundData/FundDataContentService.h"
#include "Library/BusinessLogic/Services/FundData/FundsDataProvider.h"
#include "Library/BusinessLogic/Services/TitleData/TitleDataContentService.h"

#include <memory>

class FundsDataProviderImpl : public FundsDataProvider
{
public:
    /* None of the three services may be null: a load dereferences its service without a check. */
    FundsDataProviderImpl(std::shared_ptr<FundDataContentService> fundDataContentService,
                          std::shared_ptr<CandlestickDataContentService> candlestickDataContentService,
                          std::shared_ptr<TitleDataContentService> titleDataContentService);

    void loadFunds(K::FundType type, std::function<void(std::vector<FundDomainModel>)> onNext,
                   ErrorHandler onError) override;
    void loadCandlesticks(K::FundType type, std::function<void(std::vector<CandlestickDomainModel>)> onNext,
                          ErrorHandler onError) override;
    void loadTitle(K::FundType type, std::function<void(TitleDomainModel)> onNext, ErrorHandler onError) override;

private:
    std::shared_ptr<FundDataContentService> fundDataContentService_;
    std::shared_ptr<CandlestickDataContentService> candlestickDataContentService_;
    std::shared_ptr<TitleDataContentService> titleDataContentService_;
};
