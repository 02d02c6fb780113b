#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The shares of the two domestic share lists and single shares.
class UnderlyingTransportService : public TransportServiceBase
{
public:
    explicit UnderlyingTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/Underlyings/SMI".
    Single<QJsonValue> loadSMIUnderlyings();
    // GET "api/Underlyings/MidCap".
    Single<QJsonValue> loadMidCapUnderlyings();
    // GET "api/Underlying/<id>/", with the closing slash.
    Single<QJsonValue> loadUnderlying(const QString& id);
};
