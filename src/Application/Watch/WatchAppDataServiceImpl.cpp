#include "WatchAppDataServiceImpl.h"

#include "Application/ServiceFactoryImpl.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentServiceImpl.h"
#include "Library/BusinessLogic/Services/News/NewsContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentServiceImpl.h"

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

std::unique_ptr<WatchAppDataServiceImpl> WatchAppDataServiceImpl::make()
{
    const auto mapper = [] { return NativeJSONMapper(JSONDecoder::secondsSince1970()); };
    return std::make_unique<WatchAppDataServiceImpl>(
        std::make_unique<IndicesContentServiceImpl>(std::make_shared<IndicesTransportService>(), mapper()),
        std::make_unique<UnderlyingContentServiceImpl>(std::make_shared<UnderlyingTransportService>(), mapper()),
        std::make_unique<WatchlistContentServiceImpl>(std::make_shared<WatchlistTransportService>(), mapper()),
        ServiceFactoryImpl().makeNewsContentService());
}
