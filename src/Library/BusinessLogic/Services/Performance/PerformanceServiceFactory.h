#pragma once

#include <memory>

class PerformanceContentService;

// Makes the performance chart services: every call gives a new service over its own new transport
// service and mapper; the factory keeps nothing. A screen of this area adds the operations it
// needs here.
class PerformanceServiceFactory
{
public:
    virtual ~PerformanceServiceFactory() = default;

    // The chart series of any product ("api/PerformanceSeries/...").
    virtual std::shared_ptr<PerformanceContentService> makePerformanceContentService() = 0;
};
