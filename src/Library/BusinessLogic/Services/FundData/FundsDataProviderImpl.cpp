/*
 * Runs the loads of a fund list: the list type picks one of two streams of the matching content
 * service, and the caller's handlers are subscribed to it. The three loads share no state beyond
 * the services, so they can be called in any order.
 */
#include "Library/BusinessLogic/Services/FundData/FundsDataProviderImpl.h"

FundsDataProviderImpl::FundsDataProviderImpl(
    std::shared_ptr<FundDataContentService> fundDataContentService,
    std::shared_ptr<CandlestickDataContentService> candlestickDataContentService,
    std::shared_ptr<TitleDataContentService> titleDataContentService)
    : fundDataContentService_(std::move(fundDataContentService))
    , candlestickDataContentService_(std::move(candlestickDataContentService))
    , titleDataContentService_(std::move(titleDataContentService))
{
}

void FundsDataProviderImpl::loadFunds(K::FundType type, std::function<void(std::vector<FundDomainModel>)> onNext,
                                      ErrorHandler onError)
{
    // The test is for etf alone: any other value of K::FundType loads mutual funds. A new fund
    // type needs its own branch here and in the two loads below.
    const auto stream = type == K::FundType::etf ? fundDataContentService_->loadETFs()
                                                 : fundDataContentService_->loadMutualFunds();
    // The request goes out only with this subscribe. The handlers may run after this method has
    // returned, so whatever they capture by reference or pointer must still exist then.
    stream.subscribe(std::move(onNext), std::move(onError));
}

void FundsDataProviderImpl::loadCandlesticks(K::FundType type,
                                             std::function<void(std::vector<CandlestickDomainModel>)> onNext,
                                             ErrorHandler onError)
{
    // Chooses by the same test as loadFunds, so that the candles belong to the funds of the same
    // list.
    const auto stream = type == K::FundType::etf ? candlestickDataContentService_->loadETFCandlesticks()
                                                 : candlestickDataContentService_->loadMutualFundCandlesticks();
    stream.subscribe(std::move(onNext), std::move(onError));
}

void FundsDataProviderImpl::loadTitle(K::FundType type, std::function<void(TitleDomainModel)> onNext,
                                      ErrorHandler onError)
{
    const auto stream = type == K::FundType::etf ? titleDataContentService_->loadETFTitle()
                                                 : titleDataContentService_->loadMutualFundsTitle();
    // An error of the title goes to this call's onError only; the funds and the candles report
    // through their own handlers.
    stream.subscribe(std::move(onNext), std::move(onError));
}
