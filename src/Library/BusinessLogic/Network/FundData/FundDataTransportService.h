#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The exchange-traded and mutual funds and single funds.
class FundDataTransportService : public TransportServiceBase
{
public:
    explicit FundDataTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/Funds/ETF".
    Single<JsonReply> loadETFs();
    // GET "api/Funds/MutualFunds".
    Single<JsonReply> loadMutualFunds();
    // GET "api/Fund/<id>/", with the closing slash.
    Single<JsonReply> loadFund(const QString& id);
};
