#pragma once

#include "Library/BusinessLogic/Models/Markets/IndexDomainModel.h"
#include "Library/BusinessLogic/Models/Markets/UnderlyingDomainModel.h"
#include "Library/BusinessLogic/Models/News/NewsDomainModel.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistItems.h"
#include "Library/Constants/Errors/ErrorBuilder.h"

#include <QString>

#include <functional>
#include <vector>

// The six data requests of the watch. Each operation starts one request of the content
// services and returns at once; exactly one of its two callbacks runs, once, on the main thread:
// the success callback with the records in the order the service sent them, or the failure
// callback with the request's error unchanged. Nothing is filtered, sorted, cached or retried,
// and a started request cannot be cancelled.
//
// Operations may be called from any thread, several at once: implementations keep no mutable
// state, and a started request keeps what it needs alive until it has delivered, whatever
// happens to the service meanwhile.
class WatchAppDataService
{
public:
    template<typename T>
    using Success = std::function<void(T)>;
    using Failure = std::function<void(ErrorBuilder)>;

    virtual ~WatchAppDataService() = default;

    // The shares of the SMI list; a refused session brings up the login and repeats the request.
    virtual void loadSMIUnderlyings(Success<std::vector<UnderlyingDomainModel>> success, Failure failure) const = 0;
    // The shares of the MidCap list; a refused session brings up the login.
    virtual void loadMidCapUnderlyings(Success<std::vector<UnderlyingDomainModel>> success, Failure failure) const = 0;
    // The foreign indices; a refused session brings up the login.
    virtual void loadMarkets(Success<std::vector<IndexDomainModel>> success, Failure failure) const = 0;
    // The user's watchlist; a refused session fails with the forbidden error.
    virtual void loadWatchlist(Success<WatchlistItems> success, Failure failure) const = 0;
    // The first page of 50 news items; a refused session fails with the forbidden error.
    virtual void loadNews(Success<std::vector<NewsDomainModel>> success, Failure failure) const = 0;
    // One news item by its identifier, passed on unchanged; a refused session fails with the
    // forbidden error.
    virtual void loadNewsDetails(const QString& id, Success<NewsDomainModel> success, Failure failure) const = 0;
};
