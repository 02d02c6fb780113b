#include "Library/BusinessLogic/Services/Promotion/PromotionContentServiceImpl.h"

PromotionContentServiceImpl::PromotionContentServiceImpl(std::shared_ptr<PromotionTransportService> transportService,
                                                         NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::optional<PromotionDomainModel>> PromotionContentServiceImpl::loadPromotion()
{
    const NativeJSONMapper mapper = mapper_;
    return transportService_->loadPromotion().map([mapper](QJsonValue reply) {
        // The mapper logs the decoding failure; the caller sees an absent promotion.
        Mapped<PromotionDomainModel> promotion = mapper.map<PromotionDomainModel>(reply);
        return promotion ? std::optional<PromotionDomainModel>(std::move(promotion).value()) : std::nullopt;
    });
}
