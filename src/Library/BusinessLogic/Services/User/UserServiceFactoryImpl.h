#pragma once

#include "Library/BusinessLogic/Services/User/UserServiceFactory.h"

// Makes the user services over the shared transport. The interface is a virtual base, so that an
// aggregate of several areas' factories takes these operations as its own.
class UserServiceFactoryImpl : public virtual UserServiceFactory
{
public:
    // A UserContentServiceImpl whose mapper reads dates as seconds since 1970.
    std::unique_ptr<UserContentService> makeUserContentService() override;
};
