#pragma once

#include <memory>

class FundDataContentService;
class FundsDataProvider;

// Makes the fund services: every call gives a new service over its own new transport service and
// mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class FundDataServiceFactory
{
public:
    virtual ~FundDataServiceFactory() = default;

    // The loads of a fund list: the title, the list and the candles.
    virtual std::unique_ptr<FundsDataProvider> makeFundsDataProvider() = 0;
    // The funds and single funds (a detail page's fund).
    virtual std::unique_ptr<FundDataContentService> makeFundDataContentService() = 0;
};
