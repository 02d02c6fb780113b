/*
 * Routes both reading and replacing the process-wide push-messaging client through one holder.
 */
#include "Platform/Core/PushMessaging.h"

#include "Platform/Core/SharedInstance.h"
#include "Platform/Widgets/LinuxPushMessaging.h"

namespace {

SharedInstance<PushMessaging, LinuxPushMessaging>& sharedClient()
{
    // Constructed on the first call, so even callers during static initialization find it ready.
    static SharedInstance<PushMessaging, LinuxPushMessaging> instance;
    return instance;
}

} // namespace

PushMessaging& PushMessaging::shared()
{
    return sharedClient().get();
}

void PushMessaging::setShared(std::shared_ptr<PushMessaging> client)
{
    sharedClient().set(std::move(client));
}
