#pragma once

#include "Library/BusinessLogic/Services/Cryptos/CryptosServiceFactory.h"

// Makes the cryptocurrency services over the shared transport. The interface is a virtual base, so that an
// aggregate of several areas' factories takes these operations as its own.
class CryptosServiceFactoryImpl : public virtual CryptosServiceFactory
{
public:
    std::unique_ptr<CryptosContentService> makeCryptosContentService() override;
};
