#pragma once

#include <memory>

class WatchAppDataService;

// Makes the services of the watch bridge: every call gives a new service over new content
// services, each over its own new transport service and mapper; the factory keeps nothing.
class WatchServiceFactory
{
public:
    virtual ~WatchServiceFactory() = default;

    virtual std::unique_ptr<WatchAppDataService> makeWatchAppDataService() = 0;
};
