#pragma once

#include <memory>

class CryptosContentService;

// Makes the cryptocurrency services: every call gives a new service over its own new transport service and
// mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class CryptosServiceFactory
{
public:
    virtual ~CryptosServiceFactory() = default;

    virtual std::unique_ptr<CryptosContentService> makeCryptosContentService() = 0;
};
