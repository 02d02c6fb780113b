#pragma once

#include <memory>

class WarrantsContentService;

// Makes the warrant services: every call gives a new service over its own new transport service
// and mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class WarrantsServiceFactory
{
public:
    virtual ~WarrantsServiceFactory() = default;

    virtual std::unique_ptr<WarrantsContentService> makeWarrantsContentService() = 0;
};
