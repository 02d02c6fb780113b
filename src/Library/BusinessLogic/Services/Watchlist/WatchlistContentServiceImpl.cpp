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
    return ReplyMapping::read<WatchlistItems>(
        transportService_->loadWatchlist(handleForbidden),
        [mapper = mapper_](const QJsonValue& reply) { return parseSections<WatchlistItems>(reply, mapper); });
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
    return ReplyMapping::read<WatchlistSearchItems>(
        transportService_->loadSearchItems(true),
        [mapper = mapper_](const QJsonValue& reply) { return parseSections<WatchlistSearchItems>(reply, mapper); });
}

Single<QJsonValue> WatchlistContentServiceImpl::addToWatchlist(const QString& id)
{
    return JsonReply::values(transportService_->addToWatchlist(id));
}

Single<QJsonValue> WatchlistContentServiceImpl::removeFromWatchlist(const QString& id)
{
    return JsonReply::values(transportService_->removeFromWatchlist(id));
}
