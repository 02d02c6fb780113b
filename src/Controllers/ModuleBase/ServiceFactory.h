#pragma once

#include <memory>

class CryptosContentService;
class NewsContentService;
class VyxErrorsHandler;

// Makes the services a module needs; every call gives a new service over its own new transport
// service and mapper. The factory keeps nothing. Each module adds the operations it needs.
class ServiceFactory
{
public:
    virtual ~ServiceFactory() = default;

    // A new error handler for one view controller, listening for the application becoming active.
    virtual std::unique_ptr<VyxErrorsHandler> makeErrorHandler() = 0;
    virtual std::unique_ptr<NewsContentService> makeNewsContentService() = 0;
    virtual std::unique_ptr<CryptosContentService> makeCryptosContentService() = 0;
};
