#pragma once

#include "Controllers/ModuleBase/ServiceFactory.h"

// Makes every service new, over its own new transport service and its own mapper.
class ServiceFactoryImpl : public ServiceFactory
{
public:
    static constexpr const char* kNewsProductIdsKey = "filter.productIds";

    std::unique_ptr<VyxErrorsHandler> makeErrorHandler() override;
    std::unique_ptr<NewsContentService> makeNewsContentService() override;
    std::unique_ptr<CryptosContentService> makeCryptosContentService() override;
};
