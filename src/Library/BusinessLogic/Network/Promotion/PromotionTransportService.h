/*
 * Declares a one-request service on TransportServiceBase; without a transport argument the base
 * receives a null pointer.
 */
#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The current promotion.
class PromotionTransportService : public TransportServiceBase
{
public:
    explicit PromotionTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/Promotion".
    Single<JsonReply> loadPromotion();
};
