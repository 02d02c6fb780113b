/*
 * Declares the promotion service: it keeps the transport service that supplies the reply and the
 * mapper that decodes it, and reports a missing promotion as an empty optional, not an error.
 */
#pragma once

#include "Library/BusinessLogic/Mappers/NativeJSONMapper/NativeJSONMapper.h"
#include "Library/BusinessLogic/Network/Promotion/PromotionTransportService.h"
#include "Library/BusinessLogic/Services/Promotion/PromotionContentService.h"

#include <memory>

class PromotionContentServiceImpl : public PromotionContentService
{
public:
    PromotionContentServiceImpl(std::shared_ptr<PromotionTransportService> transportService, NativeJSONMapper mapper);

    Single<std::optional<PromotionDomainModel>> loadPromotion() override;

private:
    std::shared_ptr<PromotionTransportService> transportService_;
    NativeJSONMapper mapper_;
};
