/*
 * Reads the watchlist and the product list and changes single entries. Adding and removing differ
 * only in the HTTP method, so both end in changeWatchlist; the two reads hand handleForbidden on
 * to the inherited get.
 */
#include "Library/BusinessLogic/Network/Watchlist/WatchlistTransportService.h"

WatchlistTransportService::WatchlistTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> WatchlistTransportService::loadWatchlist(bool handleForbidden)
{
    // There are no query parameters; std::nullopt holds their place before the flag.
    return get(QStringLiteral("api/WatchListInfo"), std::nullopt, handleForbidden);
}

Single<JsonReply> WatchlistTransportService::loadSearchItems(bool handleForbidden)
{
    return get(QStringLiteral("api/ProductsList"), std::nullopt, handleForbidden);
}

Single<JsonReply> WatchlistTransportService::addToWatchlist(const QString& id)
{
    return changeWatchlist(id, HTTPMethod::post);
}

Single<JsonReply> WatchlistTransportService::removeFromWatchlist(const QString& id)
{
    return changeWatchlist(id, HTTPMethod::delete_);
}

Single<JsonReply> WatchlistTransportService::changeWatchlist(const QString& id, HTTPMethod method)
{
    // For both methods the id "42" gives "api/WatchListItem?id=42".
    return withPathId(id, [&] { return request(QStringLiteral("api/WatchListItem?id=") + id, method); });
}
