#include "Application/ServiceFactoryImpl.h"

#include "Library/BaseModule/VyxErrorsHandlerImpl.h"
#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Cryptos/CryptosScreenTransportService.h"
#include "Library/BusinessLogic/Network/News/NewsTransportService.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosScreenContentService.h"
#include "Library/BusinessLogic/Services/News/NewsContentServiceImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"

namespace {

NativeJSONMapper newMapper()
{
    return NativeJSONMapper(JSONDecoder::secondsSince1970());
}

} // namespace

std::unique_ptr<VyxErrorsHandler> ServiceFactoryImpl::makeErrorHandler()
{
    auto handler = std::make_unique<VyxErrorsHandlerImpl>(std::make_unique<AppActivityService>());
    handler->subscribeToAppActivity();
    return handler;
}

std::unique_ptr<NewsContentService> ServiceFactoryImpl::makeNewsContentService()
{
    return std::make_unique<NewsContentServiceImpl>(
        std::make_shared<NewsTransportService>(QString::fromLatin1(kNewsProductIdsKey)), newMapper());
}

std::unique_ptr<CryptosContentService> ServiceFactoryImpl::makeCryptosContentService()
{
    return std::make_unique<CryptosScreenContentService>(newMapper(), std::make_shared<CryptosScreenTransportService>(),
                                                         SocketsFacadeImpl::make());
}
