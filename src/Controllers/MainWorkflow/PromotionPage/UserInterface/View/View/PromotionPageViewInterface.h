#pragma once

#include "Library/BaseModule/BaseViewInterface.h"
#include "Library/BusinessLogic/Models/News/PromotionDomainModel.h"

#include <QByteArray>

#include <optional>

// The promotion page as its presenter sees it.
class PromotionPageViewInterface : public BaseViewInterface
{
public:
    // Shows the promotion's title, text and button.
    virtual void configure(const PromotionDomainModel& promotion) = 0;
    // From any thread: the picture decoded from the data, or none, shown on a later pass of the
    // main thread's event loop.
    virtual void setImage(const std::optional<QByteArray>& data) = 0;
};
