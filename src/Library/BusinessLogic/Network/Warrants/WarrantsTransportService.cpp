/*
 * Builds the warrant requests on the inherited helpers. The list passes its finished query through
 * as given, the filter ranges and the saved filter share productQuery, and the single warrant puts
 * its id into the path through withPathId.
 */
#include "Library/BusinessLogic/Network/Warrants/WarrantsTransportService.h"

WarrantsTransportService::WarrantsTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

QJsonObject WarrantsTransportService::productQuery(const std::optional<QString>& productId)
{
    // The key stays even without a product: no value becomes an empty text, and "17" becomes
    // {"productId": "17"}.
    return QJsonObject { { QStringLiteral("productId"), productId.value_or(QString()) } };
}

Single<JsonReply> WarrantsTransportService::loadWarrants(const QJsonObject& parameters)
{
    return get(QStringLiteral("api/Warrants"), parameters);
}

Single<JsonReply> WarrantsTransportService::loadWarrant(const QString& id)
{
    return withPathId(id, [&] { return get(QStringLiteral("api/Warrant/") + id); });
}

Single<JsonReply> WarrantsTransportService::loadFilterRanges(const std::optional<QString>& productId)
{
    return get(QStringLiteral("api/ExtremeWarrantsFilterValues"), productQuery(productId));
}

Single<JsonReply> WarrantsTransportService::loadUserFilter(const std::optional<QString>& productId)
{
    return get(QStringLiteral("api/UserWarrantsFilter"), productQuery(productId));
}

Single<JsonReply> WarrantsTransportService::loadMostActiveWarrants()
{
    return get(QStringLiteral("api/Warrants/MostActive"));
}
