#pragma once

#include "Library/BusinessLogic/Services/Watchlist/WatchlistServiceFactory.h"

// Makes the watchlist services over the shared transport. The interface is a virtual base, so that an
// aggregate of several areas' factories takes these operations as its own.
class WatchlistServiceFactoryImpl : public virtual WatchlistServiceFactory
{
public:
    std::unique_ptr<WatchlistContentService> makeWatchlistContentService() override;
};
