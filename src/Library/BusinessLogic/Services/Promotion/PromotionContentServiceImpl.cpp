#include "Library/BusinessLogic/Services/Promotion/PromotionContentServiceImpl.h"

#include "Library/BusinessLogic/Services/Common/ReplyMapping.h"

PromotionContentServiceImpl::PromotionContentServiceImpl(std::shared_ptr<PromotionTransportService> transportService,
                                                         NativeJSONMapper mapper)
    : transportService_(std::move(transportService))
    , mapper_(std::move(mapper))
{
}

Single<std::optional<PromotionDomainModel>> PromotionContentServiceImpl::loadPromotion()
{
    const NativeJSONMapper mapper = mapper_;
    // Read on the decoding thread, as every list is: the reply may be long.
    return transportService_->loadPromotion().flatMap([mapper](JsonReply body) {
        return ReplyDecoding::read<std::optional<PromotionDomainModel>>(
            std::move(body), [mapper](const JsonReply& json) -> Mapped<std::optional<PromotionDomainModel>> {
                // The mapper logs the decoding failure; the caller sees an absent promotion.
                Mapped<PromotionDomainModel> promotion = ReplyMapping::mapReply<PromotionDomainModel>(json, mapper);
                return promotion ? std::optional<PromotionDomainModel>(std::move(promotion).value()) : std::nullopt;
            });
    });
}
