#pragma once

#include "Library/BusinessLogic/Services/Watch/WatchAppDataService.h"

#include <memory>

class IndicesContentService;
class NewsContentService;
class UnderlyingContentService;
class WatchlistContentService;

// Answers the watch's data requests with four content services of its own.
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

private:
    std::unique_ptr<IndicesContentService> indicesContentSerivce_;
    std::unique_ptr<UnderlyingContentService> underlyingContentService_;
    std::unique_ptr<WatchlistContentService> watchlistContentService_;
    std::unique_ptr<NewsContentService> newsContentService_;
};
