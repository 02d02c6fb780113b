/*
 * Starts the loads of a share list screen by picking a stream according to the list type and
 * subscribing the caller's handlers to it. Shares, candles and the index come from three separate
 * content services, and no state is kept between calls.
 */
#include "Library/BusinessLogic/Services/Underlying/UnderlyingsDataProviderImpl.h"

UnderlyingsDataProviderImpl::UnderlyingsDataProviderImpl(
    std::shared_ptr<UnderlyingContentService> underlyingContentService,
    std::shared_ptr<CandlestickDataContentService> candlestickDataContentService,
    std::shared_ptr<IndicesContentService> indicesContentService)
    : underlyingContentService_(std::move(underlyingContentService))
    , candlestickDataContentService_(std::move(candlestickDataContentService))
    , indicesContentService_(std::move(indicesContentService))
{
}

void UnderlyingsDataProviderImpl::loadUnderlyings(K::UnderlyingType type,
                                                  std::function<void(std::vector<UnderlyingDomainModel>)> onNext,
                                                  ErrorHandler onError)
{
    // Only smi is tested, so any other value takes the mid-cap stream. A new list type would need
    // its own case here and in the two loads below.
    const auto stream = type == K::UnderlyingType::smi ? underlyingContentService_->loadSMIUnderlyings()
                                                       : underlyingContentService_->loadMidCapUnderlyings();
    // No handle to the subscription is kept or returned, so a caller cannot cancel the load
    // through this class. Whatever the handlers capture must stay valid until the result arrives.
    stream.subscribe(std::move(onNext), std::move(onError));
}

void UnderlyingsDataProviderImpl::loadCandlesticks(K::UnderlyingType type,
                                                   std::function<void(std::vector<CandlestickDomainModel>)> onNext,
                                                   ErrorHandler onError)
{
    // The choice must match the one in loadUnderlyings, or the candles would belong to another
    // list than the shares.
    const auto stream = type == K::UnderlyingType::smi ? candlestickDataContentService_->loadSMICandlesticks()
                                                       : candlestickDataContentService_->loadMidCapCandlesticks();
    stream.subscribe(std::move(onNext), std::move(onError));
}

void UnderlyingsDataProviderImpl::loadIndex(K::UnderlyingType type, std::function<void(IndexDomainModel)> onNext,
                                            ErrorHandler onError)
{
    const auto stream = type == K::UnderlyingType::smi ? indicesContentService_->loadSMIIndex()
                                                       : indicesContentService_->loadMidCapIndex();
    stream.subscribe(std::move(onNext), std::move(onError));
}
