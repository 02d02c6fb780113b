#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The title banners of the two fund lists.
class TitleDataTransportService : public TransportServiceBase
{
public:
    explicit TitleDataTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/Funds/Title/ETF".
    Single<JsonReply> loadETFTitle();
    // GET "api/Funds/Title/MutualFunds".
    Single<JsonReply> loadMutualFundsTitle();
};
