#include "Library/BusinessLogic/Network/Watchlist/WatchlistTransportService.h"

WatchlistTransportService::WatchlistTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<QJsonValue> WatchlistTransportService::loadWatchlist(bool handleForbidden)
{
    return get(QStringLiteral("api/WatchListInfo"), std::nullopt, handleForbidden);
}

Single<QJsonValue> WatchlistTransportService::loadSearchItems(bool handleForbidden)
{
    return get(QStringLiteral("api/ProductsList"), std::nullopt, handleForbidden);
}

Single<QJsonValue> WatchlistTransportService::addToWatchlist(const QString& id)
{
    return changeWatchlist(id, HTTPMethod::post);
}

Single<QJsonValue> WatchlistTransportService::removeFromWatchlist(const QString& id)
{
    return changeWatchlist(id, HTTPMethod::delete_);
}

Single<QJsonValue> WatchlistTransportService::changeWatchlist(const QString& id, HTTPMethod method)
{
    return withPathId(id, [&] { return request(QStringLiteral("api/WatchListItem?id=") + id, method); });
}
