#pragma once

#include <memory>

class AppActivityService;
class StatisticsContentService;

// Makes the usage-statistics services: every call gives a new service, a content service over
// its own new transport service and mapper; the factory keeps nothing. A screen of this area
// adds the operations it needs here.
class StatisticsServiceFactory
{
public:
    virtual ~StatisticsServiceFactory() = default;

    virtual std::unique_ptr<StatisticsContentService> makeStatisticsContentService() = 0;
    // A new life-cycle service with no closures set, for one owner.
    virtual std::unique_ptr<AppActivityService> makeAppActivityService() = 0;
};
