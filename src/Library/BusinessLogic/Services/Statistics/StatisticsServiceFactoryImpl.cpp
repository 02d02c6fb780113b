/*
 * Builds the statistics services and wires each content service to a transport service and mapper
 * of its own.
 */
#include "Library/BusinessLogic/Services/Statistics/StatisticsServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsContentServiceImpl.h"

std::unique_ptr<StatisticsContentService> StatisticsServiceFactoryImpl::makeStatisticsContentService()
{
    return std::make_unique<StatisticsContentServiceImpl>(std::make_shared<StatisticsTransportService>(),
                                                          NativeJSONMapper(JSONDecoder::secondsSince1970()));
}

// The caller owns the result alone and has to set its closures before it can react to life-cycle
// changes.
std::unique_ptr<AppActivityService> StatisticsServiceFactoryImpl::makeAppActivityService()
{
    return std::make_unique<AppActivityService>();
}
