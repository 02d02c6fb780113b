#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"
#include "Library/BusinessLogic/Network/Cryptos/CryptosTransportService.h"

class CryptosScreenTransportService : public CryptosTransportService, public TransportServiceBase
{
public:
    explicit CryptosScreenTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/Cryptos" with the US-dollar selection of the pair lists.
    Single<JsonReply> loadCryptos() override;
    // GET "api/Crypto/<id>", the identifier in decimal.
    Single<JsonReply> loadCrypto(qint64 id) override;
};
