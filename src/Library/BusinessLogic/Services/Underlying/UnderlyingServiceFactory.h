#pragma once

#include <memory>

class UnderlyingContentService;
class UnderlyingsDataProvider;

// Makes the underlying services: every call gives a new service over its own new transport service and
// mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class UnderlyingServiceFactory
{
public:
    virtual ~UnderlyingServiceFactory() = default;

    virtual std::unique_ptr<UnderlyingContentService> makeUnderlyingContentService() = 0;
    // The loads of a share list: the index, the list and the candles.
    virtual std::unique_ptr<UnderlyingsDataProvider> makeUnderlyingsDataProvider() = 0;
};
