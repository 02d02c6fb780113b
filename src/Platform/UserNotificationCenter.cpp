/*
 * Keeps the process-wide centre in a mutex-guarded pointer: current() creates the Linux centre
 * when the pointer is empty, which is the case at first use and again after setCurrent() with
 * null.
 */
#include "UserNotificationCenter.h"

#include "LinuxUserNotificationCenter.h"

#include <mutex>

namespace {

std::mutex currentMutex;
std::shared_ptr<UserNotificationCenter> currentCenter;

} // namespace

UserNotificationCenter& UserNotificationCenter::current()
{
    std::lock_guard lock(currentMutex);
    if (!currentCenter) {
        currentCenter = std::make_shared<LinuxUserNotificationCenter>();
    }
    return *currentCenter;
}

void UserNotificationCenter::setCurrent(std::shared_ptr<UserNotificationCenter> center)
{
    std::lock_guard lock(currentMutex);
    currentCenter = std::move(center);
}
