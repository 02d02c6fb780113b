/*
 * Serves the process-wide push client: shared() and setShared() reach the same function-local
 * holder, built on the first call to either.
 */
#include "PushMessaging.h"

#include "LinuxPushMessaging.h"
#include "SharedInstance.h"

namespace {

SharedInstance<PushMessaging, LinuxPushMessaging>& sharedClient()
{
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
