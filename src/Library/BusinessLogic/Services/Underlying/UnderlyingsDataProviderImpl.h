/*
 * Declares the provider that serves one share list screen from three content services. Each load
 * uses just one of them, so the loads can run in any order and one failing does not stop the
 * others.
 */
#pragma once

#include "Library/BusinessLogic/Services/CandlestickData/CandlestickDataContentService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingsDataProvider.h"

#include <memory>

class UnderlyingsDataProviderImpl : public UnderlyingsDataProvider
{
public:
    UnderlyingsDataProviderImpl(std::shared_ptr<UnderlyingContentService> underlyingContentService,
                                std::shared_ptr<CandlestickDataContentService> candlestickDataContentService,
                                std::shared_ptr<IndicesContentService> indicesContentService);

    /* Both handlers are taken by value and moved into the subscription, so the caller's own copies
       are not needed after the call. */
    void loadUnderlyings(K::UnderlyingType type, std::function<void(std::vector<UnderlyingDomainModel>)> onNext,
                         ErrorHandler onError) override;
    void loadCandlesticks(K::UnderlyingType type, std::function<void(std::vector<CandlestickDomainModel>)> onNext,
                          ErrorHandler onError) override;
    void loadIndex(K::UnderlyingType type, std::function<void(IndexDomainModel)> onNext, ErrorHandler onError) override;

private:
    /* The three services are shared with whoever passed them in, and the loads call them
       unchecked, so none may be null. */
    std::shared_ptr<UnderlyingContentService> underlyingContentService_;
    std::shared_ptr<CandlestickDataContentService> candlestickDataContentService_;
    std::shared_ptr<IndicesContentService> indicesContentService_;
};
