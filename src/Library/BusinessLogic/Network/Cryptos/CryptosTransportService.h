#pragma once

#include "Library/Constants/Errors/Single.h"

#include <QJsonValue>

// The cryptocurrencies: the list (always quoted in US dollars) and single cryptocurrencies.
class CryptosTransportService
{
public:
    virtual ~CryptosTransportService() = default;

    virtual Single<QJsonValue> loadCryptos() = 0;
    virtual Single<QJsonValue> loadCrypto(qint64 id) = 0;
};
