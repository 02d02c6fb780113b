#pragma once

#include "Library/BusinessLogic/Services/Watchlist/WatchlistItems.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistSearchIndex.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistSearchItems.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonValue>
#include <QString>

// The user's watchlist and the product list for searching. Every stream issues its request
// when subscribed and delivers on the main thread. A list reply that lacks one of its nine
// sections, or has a section that is not a list of records, fails with the mapping error.
class WatchlistContentService
{
public:
    virtual ~WatchlistContentService() = default;

    // Each section sorted by title (lowercased without a locale, code points of the composed
    // form), stably, a cryptocurrency without a title as the empty text: sorted on the decoding
    // thread with the reading.
    virtual Single<WatchlistItems> loadWatchlist() = 0;
    // The reply is not read: only success or failure matters.
    virtual Single<QJsonValue> addToWatchlist(const QString& id) = 0;
    virtual Single<QJsonValue> removeFromWatchlist(const QString& id) = 0;
    virtual Single<WatchlistSearchItems> loadSearchItems() = 0;
    // The product list for searching, sorted and indexed on the decoding thread with the reading.
    virtual Single<WatchlistSearchIndex> loadSearchIndex() = 0;
    // A refused session ends the stream with the forbidden error instead of presenting the
    // login (for callers that cannot show it).
    virtual Single<WatchlistItems> loadWatchlistWithoutForbiddenHandling() = 0;
};
