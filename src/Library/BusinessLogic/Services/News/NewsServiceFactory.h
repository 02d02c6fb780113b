#pragma once

#include <memory>

class NewsContentService;

// Makes the news services: every call gives a new service over its own new transport service and
// mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class NewsServiceFactory
{
public:
    virtual ~NewsServiceFactory() = default;

    virtual std::unique_ptr<NewsContentService> makeNewsContentService() = 0;
};
