/*
 * Implements the cryptocurrency interface with get() of the base class: the list takes a fixed
 * currency query, a single item a number in its path.
 */
#include "Library/BusinessLogic/Network/Cryptos/CryptosScreenTransportService.h"

#include "Library/Constants/Pairs.h"

CryptosScreenTransportService::CryptosScreenTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> CryptosScreenTransportService::loadCryptos()
{
    return get(QStringLiteral("api/Cryptos"), K::Pairs::listParameters(K::Pairs::Currency::usd));
}

Single<JsonReply> CryptosScreenTransportService::loadCrypto(qint64 id)
{
    // A qint64 prints as digits with at most a leading "-", so withPathId() is not needed.
    return get(QStringLiteral("api/Crypto/") + QString::number(id));
}
