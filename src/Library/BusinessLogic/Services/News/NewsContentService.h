#pragma once

#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"
#include "Library/Constants/ApiRoutes.h"
#include "Library/Constants/Errors/Single.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

// The news of the user's products. Every stream issues its request when subscribed and
// delivers on the main thread.
class NewsContentService
{
public:
    using Paging = std::map<K::ApiRoutes::Pagination, QString>;

    virtual ~NewsContentService() = default;

    // One page of news, limited to the given products when productIds is given.
    virtual Single<std::vector<NewsDomainModel>>
    loadNews(const std::optional<QString>& productIds, const Paging& pagination, bool handleForbidden) = 0;
    virtual Single<std::optional<NewsDomainModel>> loadNewsDetails(const QString& id) = 0;
    // One empty value when the service accepted the deletion.
    virtual Single<Unit> deleteNews(const QString& id) = 0;
    // The first 50 news items of all products; a refused session ends the stream with the
    // forbidden error instead of presenting the login.
    virtual Single<std::vector<NewsDomainModel>> loadLatestNews() = 0;
    virtual Single<NewsDomainModel> loadNewsDetailsWithoutForbiddenHandling(const QString& id) = 0;
};
