/*
 * Turns the asynchronous settings request into a blocking yes-or-no answer, using a mutex and a
 * condition variable.
 */
#include "Library/BusinessLogic/Services/Statistics/DataStorage/PushAuthorization.h"

#include <condition_variable>
#include <memory>
#include <mutex>

bool isPushAuthorized(UserNotificationCenter& center, std::chrono::milliseconds timeout)
{
    // Shared with the completion, which may still run after the wait has given up.
    struct Answer {
        std::mutex mutex;
        std::condition_variable signalled;
        bool arrived = false;
        bool authorized = false;
    };
    auto answer = std::make_shared<Answer>();
    center.getNotificationSettings([answer](UserNotificationCenter::NotificationSettings settings) {
        std::lock_guard lock(answer->mutex);
        answer->authorized = settings.authorizationStatus == UserNotificationCenter::AuthorizationStatus::authorized;
        answer->arrived = true;
        answer->signalled.notify_all();
    });
    // Locked only after the request is made: a completion run at once on this thread would
    // otherwise block on the mutex.
    std::unique_lock lock(answer->mutex);
    // The predicate covers an answer that came before the wait began, as well as spurious
    // wake-ups.
    answer->signalled.wait_for(lock, timeout, [&] { return answer->arrived; });
    return answer->arrived && answer->authorized;
}
