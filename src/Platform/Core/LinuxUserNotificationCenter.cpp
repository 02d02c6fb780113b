/*
 * Answers permission requests and settings queries from one mutex-guarded status, delivering
 * completions through a serial queue. A request records its status before queueing its completion,
 * so a query made from that completion already sees "authorized".
 */
#include "Platform/Core/LinuxUserNotificationCenter.h"

LinuxUserNotificationCenter::LinuxUserNotificationCenter()
    : queue_("user-notifications")
{
}

void LinuxUserNotificationCenter::requestAuthorization(AuthorizationOptions, AuthorizationCompletion completion)
{
    {
        std::lock_guard lock(mutex_);
        status_ = AuthorizationStatus::authorized;
    }
    if (completion) {
        queue_.async([completion = std::move(completion)] { completion(true, std::nullopt); });
    }
}

void LinuxUserNotificationCenter::getNotificationSettings(SettingsCompletion completion)
{
    if (!completion) {
        return;
    }
    NotificationSettings settings;
    {
        std::lock_guard lock(mutex_);
        settings.authorizationStatus = status_;
    }
    // The settings were copied at call time; a later request does not alter them.
    queue_.async([completion = std::move(completion), settings] { completion(settings); });
}
