#pragma once

#include "Library/BusinessLogic/Network/Common/TransportServiceBase.h"

// The bank's warrants: the paged and filtered list, single warrants, the bounds of the filter
// screen, the subscriber's saved filter and the most active warrants.
class WarrantsTransportService : public TransportServiceBase
{
public:
    explicit WarrantsTransportService(std::shared_ptr<NetworkTransport> transport = {});

    // GET "api/Warrants" with the finished list query (texts, and a list of integers under
    // "filter.categories").
    Single<JsonReply> loadWarrants(const QJsonObject& parameters);
    // GET "api/Warrant/<id>".
    Single<JsonReply> loadWarrant(const QString& id);
    // GET "api/ExtremeWarrantsFilterValues" with "productId" (empty without a product).
    Single<JsonReply> loadFilterRanges(const std::optional<QString>& productId);
    // GET "api/UserWarrantsFilter" with "productId" (empty without a product).
    Single<JsonReply> loadUserFilter(const std::optional<QString>& productId);
    // GET "api/Warrants/MostActive".
    Single<JsonReply> loadMostActiveWarrants();

    // The query of the ranges and saved-filter requests: "productId" is always sent.
    static QJsonObject productQuery(const std::optional<QString>& productId);
};
