#pragma once

#include "Library/BusinessLogic/Services/Watch/WatchServiceFactory.h"

// Makes the watch bridge's services from the content services that the indices, underlying,
// watchlist and news factories make. The interface is a virtual base, so that an aggregate of
// several areas' factories takes these operations as its own.
class WatchServiceFactoryImpl : public virtual WatchServiceFactory
{
public:
    std::unique_ptr<WatchAppDataService> makeWatchAppDataService() override;
};
