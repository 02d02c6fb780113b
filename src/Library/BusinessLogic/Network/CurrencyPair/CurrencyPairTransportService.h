#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"
#include "Library/Constants/Pairs.h"

// The currency pairs of a quote currency and single currency pairs.
class CurrencyPairTransportService : public TransportServiceBase
{
public:
    explicit CurrencyPairTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/CurrencyPairs" with the currency selection.
    Single<JsonReply> loadPairs(K::Pairs::Currency currency);
    // GET "api/CurrencyPair/<id>".
    Single<JsonReply> loadPair(const QString& id);
};
