#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"
#include "Library/Constants/ApiRoutes.h"

#include <map>

// Pages of news items, one news item and deleting a news item.
class NewsTransportService : public TransportServiceBase
{
public:
    // The query key of the product filter, as the service factory sets it.
    static constexpr const char* kDefaultProductIdsKey = "filter.productIds";

    explicit NewsTransportService(QString productIdsKey = QString::fromLatin1(kDefaultProductIdsKey),
                                  std::shared_ptr<NetworkTransport> transport = {});

    // The query key of the product filter.
    const QString kProductIdsKey;

    // GET "api/News" with the product filter (when given) and the paging keys
    // "filter.pageNumber" and "filter.pageSize".
    Single<JsonReply> loadNews(const std::optional<QString>& productIds,
                               const std::map<K::ApiRoutes::Pagination, QString>& pagination, bool handleForbidden);
    // GET "api/News/<id>".
    Single<JsonReply> loadNewsDetails(const QString& id, bool handleForbidden);
    // DELETE "api/News/<id>".
    Single<JsonReply> deleteNews(const QString& id);

    // The query of a news page.
    QJsonObject newsQuery(const std::optional<QString>& productIds,
                          const std::map<K::ApiRoutes::Pagination, QString>& pagination) const;
};
