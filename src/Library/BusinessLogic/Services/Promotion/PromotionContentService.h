#pragma once

#include "Library/BusinessLogic/Models/News/PromotionDomainModel.h"
#include "Library/Constants/Errors/Single.h"

#include <optional>

// The current promotion. The stream issues its request when subscribed and delivers on the
// main thread.
class PromotionContentService
{
public:
    virtual ~PromotionContentService() = default;

    // A reply that does not decode as a promotion gives no promotion; transport errors stay
    // errors.
    virtual Single<std::optional<PromotionDomainModel>> loadPromotion() = 0;
};
