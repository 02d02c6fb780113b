#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The shares of the two domestic share lists and single shares.
class UnderlyingTransportService : public TransportServiceBase
{
public:
    explicit UnderlyingTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/Underlyings/SMI".
    Single<JsonReply> loadSMIUnderlyings();
    // GET "api/Underlyings/MidCap".
    Single<JsonReply> loadMidCapUnderlyings();
    // GET "api/Underlying/<id>/", with the closing slash.
    Single<JsonReply> loadUnderlying(const QString& id);
};
