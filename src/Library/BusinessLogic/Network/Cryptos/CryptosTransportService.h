#pragma once

#include "Library/BusinessLogic/Network/Base/JsonReply.h"
#include "Library/Constants/Errors/Single.h"

#include <QJsonValue>

// The cryptocurrencies: the list (always quoted in US dollars) and single cryptocurrencies.
class CryptosTransportService
{
public:
    virtual ~CryptosTransportService() = default;

    virtual Single<JsonReply> loadCryptos() = 0;
    virtual Single<JsonReply> loadCrypto(qint64 id) = 0;
};
