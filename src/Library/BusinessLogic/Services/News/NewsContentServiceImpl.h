/*
 * Implements the news streams over a transport service and a mapper. It keeps no news and no
 * paging position: a caller that wants the next page passes the new paging itself.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/News/NewsTransportService.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"

#include <memory>

class NewsContentServiceImpl : public NewsContentService
{
public:
    /* The transport service must not be null, and it already carries the query key of the product
       filter when it arrives here. */
    NewsContentServiceImpl(std::shared_ptr<NewsTransportService> transportService, NativeJSONMapper mapper);

    Single<std::vector<NewsDomainModel>> loadNews(const std::optional<QString>& productIds, const Paging& pagination,
                                                  bool handleForbidden) override;
    Single<std::optional<NewsDomainModel>> loadNewsDetails(const QString& id) override;
    Single<Unit> deleteNews(const QString& id) override;
    Single<std::vector<NewsDomainModel>> loadLatestNews() override;
    Single<NewsDomainModel> loadNewsDetailsWithoutForbiddenHandling(const QString& id) override;

private:
    std::shared_ptr<NewsTransportService> transportService_;
    NativeJSONMapper mapper_;
};
