/*
 * Builds the promotion service over a fresh transport service and a seconds-since-1970 mapper; the
 * caller becomes its sole owner.
 */
#include "Library/BusinessLogic/Services/Promotion/PromotionServiceFactoryImpl.h"

#include "Library/BusinessLogic/Services/Promotion/PromotionContentServiceImpl.h"

std::unique_ptr<PromotionContentService> PromotionServiceFactoryImpl::makePromotionContentService()
{
    return std::make_unique<PromotionContentServiceImpl>(std::make_shared<PromotionTransportService>(),
                                                         NativeJSONMapper(JSONDecoder::secondsSince1970()));
}
