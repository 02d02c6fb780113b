#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BusinessLogic/Models/News/PromotionDomainModel.h"

// The promotion page's presenter as its builder and its view controller see it.
class PromotionPageModuleInterface : public BaseModuleInterface
{
public:
    // The promotion the page shows; set before the view loads. A page without one closes itself.
    virtual void configure(const PromotionDomainModel& promotion) = 0;
    // The button: the promotion's address, or the bank's fixed page without a promotion.
    virtual void openPromotionLink() = 0;
    // A link tapped in the description.
    virtual void openLink(const QString& urlString) = 0;
};
