#include "MiniFuturesFilterInteractor.h"

#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"

MiniFuturesFilterInteractor::MiniFuturesFilterInteractor(
    std::shared_ptr<MiniFuturesContentService> miniFuturesContentService,
    std::shared_ptr<UnderlyingContentService> underlyingContentService,
    std::shared_ptr<WatchlistContentService> contentService)
    : FilterRangesInteractor(std::move(underlyingContentService), std::move(contentService))
    , miniFuturesContentService_(std::move(miniFuturesContentService))
{
}

Single<MiniFuturesFilterRangesDomainModel> MiniFuturesFilterInteractor::requestRanges(const QString& productId)
{
    return miniFuturesContentService_->loadFilterRanges(productId);
}
