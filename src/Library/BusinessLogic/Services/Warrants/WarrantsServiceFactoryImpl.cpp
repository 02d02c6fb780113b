/*
 * Wires a new transport service and a mapper for dates in seconds since 1970 into one content
 * service owned by the caller.
 */
#include "Library/BusinessLogic/Services/Warrants/WarrantsServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/Warrants/WarrantsContentServiceImpl.h"

std::unique_ptr<WarrantsContentService> WarrantsServiceFactoryImpl::makeWarrantsContentService()
{
    return std::make_unique<WarrantsContentServiceImpl>(std::make_shared<WarrantsTransportService>(),
                                                        NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
