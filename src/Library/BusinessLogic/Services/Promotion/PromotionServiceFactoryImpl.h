#pragma once

#include "Library/BusinessLogic/Services/Promotion/PromotionServiceFactory.h"

// Makes the promotion services over the shared transport. The interface is a virtual base, so that an
// aggregate of several areas' factories takes these operations as its own.
class PromotionServiceFactoryImpl : public virtual PromotionServiceFactory
{
public:
    std::unique_ptr<PromotionContentService> makePromotionContentService() override;
};
