/*
 * Builds a mini-future content service with a transport service of its own and a mapper that reads
 * dates as seconds since 1970.
 */
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentServiceImpl.h"

std::unique_ptr<MiniFuturesContentService> MiniFuturesServiceFactoryImpl::makeMiniFuturesContentService()
{
    return std::make_unique<MiniFuturesContentServiceImpl>(std::make_shared<MiniFuturesTransportService>(),
                                                           NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
