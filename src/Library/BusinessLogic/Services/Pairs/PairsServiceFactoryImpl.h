#pragma once

#include "Library/BusinessLogic/Services/Pairs/PairsServiceFactory.h"

// Makes the pair services over the shared transport. The interface is a virtual base, so that an
// aggregate of several areas' factories takes these operations as its own.
class PairsServiceFactoryImpl : public virtual PairsServiceFactory
{
public:
    std::unique_ptr<PairContentService> makeCurrencyPairContentService() override;
    std::unique_ptr<PairContentService> makePreciousMetalContentService() override;
};
