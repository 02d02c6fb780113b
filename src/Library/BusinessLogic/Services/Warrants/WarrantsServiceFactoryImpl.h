#pragma once

#include "Library/BusinessLogic/Services/Warrants/WarrantsServiceFactory.h"

// Makes the warrant services over the shared transport. The interface is a virtual base, so that
// an aggregate of several areas' factories takes these operations as its own.
class WarrantsServiceFactoryImpl : public virtual WarrantsServiceFactory
{
public:
    std::unique_ptr<WarrantsContentService> makeWarrantsContentService() override;
};
