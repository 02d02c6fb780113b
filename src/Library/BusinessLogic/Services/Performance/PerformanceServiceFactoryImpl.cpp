/*
 * Builds the performance service over a fresh transport service and a seconds-since-1970 mapper,
 * and returns it with shared ownership, so several holders may keep it.
 */
#include "Library/BusinessLogic/Services/Performance/PerformanceServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/Performance/PerformanceContentServiceImpl.h"

std::shared_ptr<PerformanceContentService> PerformanceServiceFactoryImpl::makePerformanceContentService()
{
    return std::make_shared<PerformanceContentServiceImpl>(std::make_shared<PerformanceTransportService>(),
                                                           NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
