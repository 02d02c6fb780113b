#include "FilterInteractor.h"

#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"

FilterInteractor::FilterInteractor(std::shared_ptr<WarrantsContentService> warrantsContentService,
                                   std::shared_ptr<UnderlyingContentService> underlyingContentService,
                                   std::shared_ptr<IndicesContentService> indicesContentService,
                                   std::shared_ptr<WatchlistContentService> contentService)
    : FilterRangesInteractor(std::move(underlyingContentService), std::move(contentService))
    , warrantsContentService_(std::move(warrantsContentService))
    , indicesContentService_(std::move(indicesContentService))
{
}

Single<FilterRangesDomainModel> FilterInteractor::requestRanges(const QString& productId)
{
    return warrantsContentService_->loadFilterRanges(productId);
}
