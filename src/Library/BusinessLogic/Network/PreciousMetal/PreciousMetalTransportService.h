#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"
#include "Library/Constants/Pairs.h"

// The precious metals of a quote currency and single precious metals.
class PreciousMetalTransportService : public TransportServiceBase
{
public:
    explicit PreciousMetalTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/PreciousMetals" with the currency selection.
    Single<JsonReply> loadPairs(K::Pairs::Currency currency);
    // GET "api/PreciousMetal/<id>".
    Single<JsonReply> loadPair(const QString& id);
};
