#pragma once

#include "Library/BusinessLogic/Services/Underlying/UnderlyingServiceFactory.h"

// Makes the underlying services over the shared transport. The interface is a virtual base, so that an
// aggregate of several areas' factories takes these operations as its own.
class UnderlyingServiceFactoryImpl : public virtual UnderlyingServiceFactory
{
public:
    std::unique_ptr<UnderlyingContentService> makeUnderlyingContentService() override;
    std::unique_ptr<UnderlyingsDataProvider> makeUnderlyingsDataProvider() override;
};
