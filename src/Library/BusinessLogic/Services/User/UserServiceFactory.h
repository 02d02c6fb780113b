#pragma once

#include <memory>

class UserContentService;

// Makes the user services: every call gives a new service over its own new transport service and
// mapper; the factory keeps nothing. A screen of this area adds the operations it needs here.
class UserServiceFactory
{
public:
    virtual ~UserServiceFactory() = default;

    virtual std::unique_ptr<UserContentService> makeUserContentService() = 0;
};
