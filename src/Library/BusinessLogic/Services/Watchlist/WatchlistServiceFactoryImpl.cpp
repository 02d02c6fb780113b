/*
 * Wires a content service to a transport service created in the same call and a JSON mapper built
 * on the secondsSince1970 decoder.
 */
#include "Library/BusinessLogic/Services/Watchlist/WatchlistServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentServiceImpl.h"

std::unique_ptr<WatchlistContentService> WatchlistServiceFactoryImpl::makeWatchlistContentService()
{
    return std::make_unique<WatchlistContentServiceImpl>(std::make_shared<WatchlistTransportService>(),
                                                         NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
