/*
 * Issues one request without parameters through the inherited get and hands its reply stream back
 * unchanged.
 */
#include "Library/BusinessLogic/Network/Promotion/PromotionTransportService.h"

PromotionTransportService::PromotionTransportService(std::shared_ptr<NetworkTransport> transport)
    : TransportServiceBase(std::move(transport))
{
}

Single<JsonReply> PromotionTransportService::loadPromotion()
{
    return get(QStringLiteral("api/Promotion"));
}
