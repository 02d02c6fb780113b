#include "WatchAppDataServiceImpl.h"

#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"

WatchAppDataServiceImpl::WatchAppDataServiceImpl(std::unique_ptr<IndicesContentService> indicesContentSerivce,
                                                 std::unique_ptr<UnderlyingContentService> underlyingContentService,
                                                 std::unique_ptr<WatchlistContentService> watchlistContentService,
                                                 std::unique_ptr<NewsContentService> newsContentService)
    : indicesContentSerivce_(std::move(indicesContentSerivce))
    , underlyingContentService_(std::move(underlyingContentService))
    , watchlistContentService_(std::move(watchlistContentService))
    , newsContentService_(std::move(newsContentService))
{
}

WatchAppDataServiceImpl::~WatchAppDataServiceImpl() = default;
