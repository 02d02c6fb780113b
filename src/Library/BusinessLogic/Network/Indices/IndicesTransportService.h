#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The foreign indices, the two domestic index headers and single indices.
class IndicesTransportService : public TransportServiceBase
{
public:
    explicit IndicesTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/Indices/external".
    Single<JsonReply> loadExternalIndices();
    // GET "api/Indices/SMI".
    Single<JsonReply> loadSMIIndex();
    // GET "api/Indices/MidCap".
    Single<JsonReply> loadMidCapIndex();
    // GET "api/Index/<id>", without a closing slash.
    Single<JsonReply> loadIndex(const QString& id);
};
