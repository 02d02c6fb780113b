#pragma once

#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesServiceFactory.h"

// Makes the mini-future services over the shared transport. The interface is a virtual base, so
// that an aggregate of several areas' factories takes these operations as its own.
class MiniFuturesServiceFactoryImpl : public virtual MiniFuturesServiceFactory
{
public:
    std::unique_ptr<MiniFuturesContentService> makeMiniFuturesContentService() override;
};
