/*
 * Requests mini-futures and their filter data with GET. The list takes a query the caller has
 * already built, a single item a checked path, and the two filter calls a query built by the
 * warrants service, so the product is expressed the same way in both areas.
 */
#include "Library/BusinessLogic/Network/MiniFutures/MiniFuturesTransportService.h"

#include "Library/BusinessLogic/Network/Warrants/WarrantsTransportService.h"

MiniFuturesTransportService::MiniFuturesTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> MiniFuturesTransportService::loadMiniFutures(const QJsonObject& parameters)
{
    // The parameters are passed on unchanged; nothing is checked or added here.
    return get(QStringLiteral("api/MiniFutures"), parameters);
}

Single<JsonReply> MiniFuturesTransportService::loadMiniFuture(const QString& id)
{
    return withPathId(id, [&] { return get(QStringLiteral("api/MiniFutures/") + id); });
}

Single<JsonReply> MiniFuturesTransportService::loadFilterRanges(const std::optional<QString>& productId)
{
    return get(QStringLiteral("api/ExtremeMiniFutureFilterValues"), WarrantsTransportService::productQuery(productId));
}

Single<JsonReply> MiniFuturesTransportService::loadUserFilter(const std::optional<QString>& productId)
{
    return get(QStringLiteral("api/UserMiniFutureFilter"), WarrantsTransportService::productQuery(productId));
}
