#pragma once

#include "Library/BusinessLogic/Services/Watch/WatchAppDataService.h"

#include <memory>

class IndicesContentService;
class NewsContentService;
class UnderlyingContentService;
class WatchlistContentService;

// Answers the watch's data requests with four content services of its own. Each operation
// subscribes to one stream of a content service; the stream carries its transport and mapper with
// it, so it delivers even when this service is gone first.
class WatchAppDataServiceImpl : public WatchAppDataService
{
public:
    WatchAppDataServiceImpl(std::unique_ptr<IndicesContentService> indicesContentSerivce,
                            std::unique_ptr<UnderlyingContentService> underlyingContentService,
                            std::unique_ptr<WatchlistContentService> watchlistContentService,
                            std::unique_ptr<NewsContentService> newsContentService);
    ~WatchAppDataServiceImpl() override;

    IndicesContentService* indicesContentService() const { return indicesContentSerivce_.get(); }
    UnderlyingContentService* underlyingContentService() const { return underlyingContentService_.get(); }
    WatchlistContentService* watchlistContentService() const { return watchlistContentService_.get(); }
    NewsContentService* newsContentService() const { return newsContentService_.get(); }

    void loadSMIUnderlyings(Success<std::vector<UnderlyingDomainModel>> success, Failure failure) const override;
    void loadMidCapUnderlyings(Success<std::vector<UnderlyingDomainModel>> success, Failure failure) const override;
    void loadMarkets(Success<std::vector<IndexDomainModel>> success, Failure failure) const override;
    void loadWatchlist(Success<WatchlistItems> success, Failure failure) const override;
    void loadNews(Success<std::vector<NewsDomainModel>> success, Failure failure) const override;
    void loadNewsDetails(const QString& id, Success<NewsDomainModel> success, Failure failure) const override;

private:
    std::unique_ptr<IndicesContentService> indicesContentSerivce_;
    std::unique_ptr<UnderlyingContentService> underlyingContentService_;
    std::unique_ptr<WatchlistContentService> watchlistContentService_;
    std::unique_ptr<NewsContentService> newsContentService_;
};
