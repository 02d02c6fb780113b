/*
 * Forwards each watch request to one of four content services and subscribes the caller's two
 * callbacks to the stream that comes back. The callbacks are moved into the subscription, so this
 * object keeps nothing about a request and the methods can be const. What subscribe() returns is
 * not kept either, so there is no handle by which to stop a request.
 */
#include "WatchAppDataServiceImpl.h"

#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"

// Takes sole ownership of the four services. None may be null, because the load methods
// dereference them without a check.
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

// Defined here because unique_ptr needs the complete type to delete its object, and the header
// only forward-declares the content services.
WatchAppDataServiceImpl::~WatchAppDataServiceImpl() = default;

void WatchAppDataServiceImpl::loadSMIUnderlyings(Success<std::vector<UnderlyingDomainModel>> success,
                                                 Failure failure) const
{
    underlyingContentService_->loadSMIUnderlyings().subscribe(std::move(success), std::move(failure));
}

void WatchAppDataServiceImpl::loadMidCapUnderlyings(Success<std::vector<UnderlyingDomainModel>> success,
                                                    Failure failure) const
{
    underlyingContentService_->loadMidCapUnderlyings().subscribe(std::move(success), std::move(failure));
}

void WatchAppDataServiceImpl::loadMarkets(Success<std::vector<IndexDomainModel>> success, Failure failure) const
{
    indicesContentSerivce_->loadExternalIndices().subscribe(std::move(success), std::move(failure));
}

void WatchAppDataServiceImpl::loadWatchlist(Success<WatchlistItems> success, Failure failure) const
{
    // This variant hands a refused session to the failure callback. It also leaves the sections in
    // the order of the reply, whereas loadWatchlist() would sort them by title.
    watchlistContentService_->loadWatchlistWithoutForbiddenHandling().subscribe(std::move(success), std::move(failure));
}

void WatchAppDataServiceImpl::loadNews(Success<std::vector<NewsDomainModel>> success, Failure failure) const
{
    newsContentService_->loadLatestNews().subscribe(std::move(success), std::move(failure));
}

void WatchAppDataServiceImpl::loadNewsDetails(const QString& id, Success<NewsDomainModel> success,
                                              Failure failure) const
{
    newsContentService_->loadNewsDetailsWithoutForbiddenHandling(id).subscribe(std::move(success), std::move(failure));
}
