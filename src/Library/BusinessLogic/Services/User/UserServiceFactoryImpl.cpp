/*
 * Wires a new transport service and a new mapper into one content service, which the caller then
 * owns alone.
 */
#include "Library/BusinessLogic/Services/User/UserServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/User/UserContentServiceImpl.h"

std::unique_ptr<UserContentService> UserServiceFactoryImpl::makeUserContentService()
{
    return std::make_unique<UserContentServiceImpl>(std::make_shared<UserTransportService>(),
                                                    NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
