#pragma once

#include <memory>

class MiniFuturesContentService;

// Makes the mini-future services: every call gives a new service over its own new transport
// service and mapper; the factory keeps nothing. A screen of this area adds the operations it
// needs here.
class MiniFuturesServiceFactory
{
public:
    virtual ~MiniFuturesServiceFactory() = default;

    virtual std::unique_ptr<MiniFuturesContentService> makeMiniFuturesContentService() = 0;
};
