#pragma once

#include <memory>

class PairContentService;

// Makes the pair services: every call gives a new service over its own new transport service and
// mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class PairsServiceFactory
{
public:
    virtual ~PairsServiceFactory() = default;

    // The currency pairs ("api/CurrencyPair/...").
    virtual std::unique_ptr<PairContentService> makeCurrencyPairContentService() = 0;
    // The precious metals ("api/PreciousMetal/...").
    virtual std::unique_ptr<PairContentService> makePreciousMetalContentService() = 0;
};
