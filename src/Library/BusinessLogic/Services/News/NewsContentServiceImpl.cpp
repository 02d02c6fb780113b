/*
 * Turns the news requests of the transport service into streams of domain models. The latest news
 * are a fixed case of loadNews, and the two detail loads send the same request but differ in the
 * forbidden handling and in the result type.
 */
#include "Library/BusinessLogic/Services/News/NewsContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

NewsContentServiceImpl::NewsContentServiceImpl(std::shared_ptr<NewsTransportService> transportService,
                                               NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::vector<NewsDomainModel>> NewsContentServiceImpl::loadNews(const std::optional<QString>& productIds,
                                                                      const Paging& pagination, bool handleForbidden)
{
    return ReplyMapping::map<std::vector<NewsDomainModel>>(
        transportService_->loadNews(productIds, pagination, handleForbidden), mapper_);
}

Single<std::optional<NewsDomainModel>> NewsContentServiceImpl::loadNewsDetails(const QString& id)
{
    return ReplyMapping::map<std::optional<NewsDomainModel>>(transportService_->loadNewsDetails(id, true), mapper_);
}

Single<Unit> NewsContentServiceImpl::deleteNews(const QString& id)
{
    // Only the arrival of a reply counts: its content is dropped and never mapped, so an
    // unexpected body does not turn an accepted deletion into an error.
    return transportService_->deleteNews(id).map([](QJsonValue) { return Unit {}; });
}

Single<std::vector<NewsDomainModel>> NewsContentServiceImpl::loadLatestNews()
{
    // Pages count from 0, so page 0 with a count of 50 covers items 0 to 49. Both values are text
    // because Paging maps to QString.
    const Paging firstPage {
        { K::ApiRoutes::Pagination::page, QStringLiteral("0") },
        { K::ApiRoutes::Pagination::count, QStringLiteral("50") },
    };
    return loadNews(std::nullopt, firstPage, false);
}

Single<NewsDomainModel> NewsContentServiceImpl::loadNewsDetailsWithoutForbiddenHandling(const QString& id)
{
    // The result is a plain model where loadNewsDetails gives an optional, so a subscriber
    // receives either a news item or an error.
    return ReplyMapping::map<NewsDomainModel>(transportService_->loadNewsDetails(id, false), mapper_);
}
