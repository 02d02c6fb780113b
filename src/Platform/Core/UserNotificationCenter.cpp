/*
 * Keeps the process-wide centre behind current() and setCurrent(). Both go through one
 * function-local holder, which is built on the first call and so does not depend on the order of
 * static initialisation.
 */
#include "Platform/Core/UserNotificationCenter.h"

#include "Platform/Core/LinuxUserNotificationCenter.h"
#include "Platform/Core/SharedInstance.h"

namespace {

SharedInstance<UserNotificationCenter, LinuxUserNotificationCenter>& currentCenter()
{
    static SharedInstance<UserNotificationCenter, LinuxUserNotificationCenter> instance;
    return instance;
}

} // namespace

UserNotificationCenter& UserNotificationCenter::current()
{
    return currentCenter().get();
}

void UserNotificationCenter::setCurrent(std::shared_ptr<UserNotificationCenter> center)
{
    currentCenter().set(std::move(center));
}
