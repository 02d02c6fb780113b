#pragma once

#include "Library/BusinessLogic/Services/Performance/PerformanceServiceFactory.h"

// Makes the performance chart services over the shared transport. The interface is a virtual
// base, so that an aggregate of several areas' factories takes these operations as its own.
class PerformanceServiceFactoryImpl : public virtual PerformanceServiceFactory
{
public:
    std::shared_ptr<PerformanceContentService> makePerformanceContentService() override;
};
