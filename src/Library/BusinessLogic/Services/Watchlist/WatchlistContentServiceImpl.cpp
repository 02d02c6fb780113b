#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

WatchlistContentServiceImpl::WatchlistContentServiceImpl(std::shared_ptr<WatchlistTransportService> transportService,
                                                         NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<WatchlistItems> WatchlistContentServiceImpl::watchlist(bool handleForbidden) const
{
    const WatchlistContentServiceImpl self = *this;
    return transportService_->loadWatchlist(handleForbidden).flatMap([self](QJsonValue reply) {
        return ReplyMapping::just(self.parseSections<WatchlistItems>(reply));
    });
}

Single<WatchlistItems> WatchlistContentServiceImpl::loadWatchlist()
{
    return watchlist(true);
}

Single<WatchlistItems> WatchlistContentServiceImpl::loadWatchlistWithoutForbiddenHandling()
{
    return watchlist(false);
}

Single<WatchlistSearchItems> WatchlistContentServiceImpl::loadSearchItems()
{
    const WatchlistContentServiceImpl self = *this;
    return transportService_->loadSearchItems(true).flatMap(
        [self](QJsonValue reply) { return ReplyMapping::just(self.parseSections<WatchlistSearchItems>(reply)); });
}

Single<QJsonValue> WatchlistContentServiceImpl::addToWatchlist(const QString& id)
{
    return transportService_->addToWatchlist(id);
}

Single<QJsonValue> WatchlistContentServiceImpl::removeFromWatchlist(const QString& id)
{
    return transportService_->removeFromWatchlist(id);
}
