#pragma once

#include "Library/BusinessLogic/Services/Statistics/StatisticsServiceFactory.h"

// Makes the usage-statistics services over the shared transport. The interface is a virtual
// base, so that an aggregate of several areas' factories takes these operations as its own.
class StatisticsServiceFactoryImpl : public virtual StatisticsServiceFactory
{
public:
    std::unique_ptr<StatisticsContentService> makeStatisticsContentService() override;
    std::unique_ptr<AppActivityService> makeAppActivityService() override;
};
