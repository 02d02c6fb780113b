/*
 * Builds the paths and queries for news and sends them through the base class. newsQuery()
 * assembles the list parameters, while reading and deleting one item share newsPath() and differ
 * in the method. Both check the identifier before the path is used.
 */
#include "Library/BusinessLogic/Network/News/NewsTransportService.h"

namespace {

// Does no checking of its own, so call it only inside withPathId().
QString newsPath(const QString& id)
{
    return QStringLiteral("api/News/") + id;
}

} // namespace

NewsTransportService::NewsTransportService(QString productIdsKey, std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
    , kProductIdsKey(std::move(productIdsKey))
{
}

QJsonObject NewsTransportService::newsQuery(const std::optional<QString>& productIds,
                                            const std::map<K::ApiRoutes::Pagination, QString>& pagination) const
{
    QJsonObject query;
    // Without a value the key is left out altogether; an empty text is still inserted, as a key
    // with an empty value.
    if (productIds) {
        query.insert(kProductIdsKey, *productIds);
    }
    for (const auto& [key, value] : pagination) {
        // insert() replaces a member of the same name, so a paging key equal to kProductIdsKey
        // would overwrite the product filter.
        query.insert(K::ApiRoutes::rawValue(key), value);
    }
    return query;
}

Single<JsonReply> NewsTransportService::loadNews(const std::optional<QString>& productIds,
                                                 const std::map<K::ApiRoutes::Pagination, QString>& pagination,
                                                 bool handleForbidden)
{
    return get(QStringLiteral("api/News"), newsQuery(productIds, pagination), handleForbidden);
}

Single<JsonReply> NewsTransportService::loadNewsDetails(const QString& id, bool handleForbidden)
{
    return withPathId(id, [&] { return get(newsPath(id), std::nullopt, handleForbidden); });
}

Single<JsonReply> NewsTransportService::deleteNews(const QString& id)
{
    return withPathId(id, [&] { return request(newsPath(id), HTTPMethod::delete_); });
}
