#pragma once

#include <memory>

class WatchlistContentService;

// Makes the watchlist services: every call gives a new service over its own new transport service and
// mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class WatchlistServiceFactory
{
public:
    virtual ~WatchlistServiceFactory() = default;

    virtual std::unique_ptr<WatchlistContentService> makeWatchlistContentService() = 0;
};
