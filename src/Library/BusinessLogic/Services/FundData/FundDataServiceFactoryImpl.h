#pragma once

#include "Library/BusinessLogic/Services/FundData/FundDataServiceFactory.h"

// Makes the fund services over the shared transport. The interface is a virtual base, so that an
// aggregate of several areas' factories takes these operations as its own.
class FundDataServiceFactoryImpl : public virtual FundDataServiceFactory
{
public:
    std::unique_ptr<FundsDataProvider> makeFundsDataProvider() override;
    std::unique_ptr<FundDataContentService> makeFundDataContentService() override;
};
