#pragma once

#include "Library/BusinessLogic/Models/News/PromotionDomainModel.h"

#include <optional>

// What the promotion page's presenter asks of its interactor.
class PromotionPageInteractorInput
{
public:
    virtual ~PromotionPageInteractorInput() = default;

    virtual const std::optional<PromotionDomainModel>& promotionModel() const = 0;
    virtual void setPromotionModel(const std::optional<PromotionDomainModel>& promotion) = 0;
    // Fetches the promotion's picture and hands it (or nothing) to the output.
    virtual void loadImage() = 0;
};
