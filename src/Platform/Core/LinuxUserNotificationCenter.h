#pragma once

#include "Platform/Core/SerialQueue.h"
#include "Platform/Core/UserNotificationCenter.h"

#include <mutex>

// The user-notification permission on Linux. A desktop has no per-application notification
// permission to ask for, so a request is granted at once for any options; until the first
// request the status is "not determined", afterwards "authorized" (for the life of the
// process: the application asks again at every launch). Completions run on the centre's own
// serial queue; pending ones are dropped when the centre is destroyed.
class LinuxUserNotificationCenter : public UserNotificationCenter
{
public:
    LinuxUserNotificationCenter();

    void requestAuthorization(AuthorizationOptions options, AuthorizationCompletion completion) override;
    void getNotificationSettings(SettingsCompletion completion) override;

private:
    mutable std::mutex mutex_;
    AuthorizationStatus status_ = AuthorizationStatus::notDetermined;
    SerialQueue queue_; // last: destroyed first, so no completion runs after the state is gone
};
