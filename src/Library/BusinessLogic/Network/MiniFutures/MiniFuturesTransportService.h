#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The bank's mini-futures: the paged and filtered list, single mini-futures, the bounds of the
// filter screen and the subscriber's saved filter.
class MiniFuturesTransportService : public TransportServiceBase
{
public:
    explicit MiniFuturesTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/MiniFutures" with the finished list query.
    Single<JsonReply> loadMiniFutures(const QJsonObject& parameters);
    // GET "api/MiniFutures/<id>" (plural, unlike the single warrant's route).
    Single<JsonReply> loadMiniFuture(const QString& id);
    // GET "api/ExtremeMiniFutureFilterValues" with "productId" (empty without a product).
    Single<JsonReply> loadFilterRanges(const std::optional<QString>& productId);
    // GET "api/UserMiniFutureFilter" with "productId" (empty without a product).
    Single<JsonReply> loadUserFilter(const std::optional<QString>& productId);
};
