#pragma once

#include <memory>

class AlertContentService;

// Makes the alert services: every call gives a new service over its own new transport service and
// mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class AlertServiceFactory
{
public:
    virtual ~AlertServiceFactory() = default;

    virtual std::unique_ptr<AlertContentService> makeAlertContentService() = 0;
};
