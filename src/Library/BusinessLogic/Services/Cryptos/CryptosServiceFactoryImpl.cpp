/*
 * Builds the cryptocurrency content service from a mapper that reads dates as seconds since 1970,
 * a transport service of its own and the sockets facade.
 */
#include "Library/BusinessLogic/Services/Cryptos/CryptosServiceFactoryImpl.h"

#include "Library/BusinessLogic/Network/Cryptos/CryptosScreenTransportService.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosScreenContentService.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"

std::unique_ptr<CryptosContentService> CryptosServiceFactoryImpl::makeCryptosContentService()
{
    // The mapper comes first here; the fund, index, mini-future and news services take it after
    // the transport service.
    return std::make_unique<CryptosScreenContentService>(NativeJSONMapper(JSONDecoder::secondsSince1970()),
                                                         std::make_shared<CryptosScreenTransportService>(),
                                                         SocketsFacadeImpl::make());
}
