/*
 * Joins a newly made transport object and a JSON mapper into one alert service, handed out under
 * its abstract type.
 */
#include "Library/BusinessLogic/Services/Alert/AlertServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/Alert/AlertContentServiceImpl.h"

std::unique_ptr<AlertContentService> AlertServiceFactoryImpl::makeAlertContentService()
{
    return std::make_unique<AlertContentServiceImpl>(std::make_shared<AlertTransportService>(),
                                                     NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
