#include "Library/BusinessLogic/Services/Underlying/UnderlyingServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentServiceImpl.h"

std::unique_ptr<UnderlyingContentService> UnderlyingServiceFactoryImpl::makeUnderlyingContentService()
{
    return std::make_unique<UnderlyingContentServiceImpl>(std::make_shared<UnderlyingTransportService>(),
                                                          NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
