#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The user's watchlist, the product list for searching, and adding and removing one product.
class WatchlistTransportService : public TransportServiceBase
{
public:
    explicit WatchlistTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/WatchListInfo".
    Single<JsonReply> loadWatchlist(bool handleForbidden);
    // GET "api/ProductsList".
    Single<JsonReply> loadSearchItems(bool handleForbidden);
    // POST "api/WatchListItem?id=<id>", without a body: the id is part of the path text.
    Single<JsonReply> addToWatchlist(const QString& id);
    // DELETE "api/WatchListItem?id=<id>".
    Single<JsonReply> removeFromWatchlist(const QString& id);

private:
    Single<JsonReply> changeWatchlist(const QString& id, HTTPMethod method);
};
