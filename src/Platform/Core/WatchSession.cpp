/*
 * Serves the process-wide watch session: defaultSession() and setDefaultSession() reach the same
 * function-local holder, which the first call to either of them builds.
 */
#include "Platform/Core/WatchSession.h"

#include "Platform/Core/LinuxWatchSession.h"
#include "Platform/Core/SharedInstance.h"

namespace {

SharedInstance<WatchSession, LinuxWatchSession>& sharedSession()
{
    static SharedInstance<WatchSession, LinuxWatchSession> instance;
    return instance;
}

} // namespace

WatchSession& WatchSession::defaultSession()
{
    return sharedSession().get();
}

void WatchSession::setDefaultSession(std::shared_ptr<WatchSession> session)
{
    sharedSession().set(std::move(session));
}
