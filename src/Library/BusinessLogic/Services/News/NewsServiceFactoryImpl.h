#pragma once

#include "Library/BusinessLogic/Services/News/NewsServiceFactory.h"

// Makes the news services over the shared transport. The interface is a virtual base, so that an
// aggregate of several areas' factories takes these operations as its own.
class NewsServiceFactoryImpl : public virtual NewsServiceFactory
{
public:
    // The query key of the product filter that the news requests carry.
    static constexpr const char* kProductIdsKey = "filter.productIds";

    std::unique_ptr<NewsContentService> makeNewsContentService() override;
};
