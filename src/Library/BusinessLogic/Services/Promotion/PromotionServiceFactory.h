#pragma once

#include <memory>

class PromotionContentService;

// Makes the promotion services: every call gives a new service over its own new transport service and
// mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class PromotionServiceFactory
{
public:
    virtual ~PromotionServiceFactory() = default;

    virtual std::unique_ptr<PromotionContentService> makePromotionContentService() = 0;
};
