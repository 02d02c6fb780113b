/*
 * Keeps raw subscriber pointers in the order of their subscription and calls them in that order.
 */
#include "NewsUpdateNotifierImp.h"

#include "Library/BusinessLogic/Services/News/NewsUpdateSubscriber.h"

#include <algorithm>

void NewsUpdateNotifierImp::subscribe(NewsUpdateSubscriber* subscriber)
{
    // Null and repeated pointers are ignored, so a single unsubscribe is enough to remove a
    // subscriber.
    if (subscriber && std::find(subscribers_.begin(), subscribers_.end(), subscriber) == subscribers_.end()) {
        subscribers_.push_back(subscriber);
    }
}

void NewsUpdateNotifierImp::unsubscribe(NewsUpdateSubscriber* subscriber)
{
    // A pointer that is not in the list leaves it unchanged.
    std::erase(subscribers_, subscriber);
}

void NewsUpdateNotifierImp::notifySubscribers()
{
    // A subscriber may leave while it reloads: walk a copy, skipping the ones that left.
    const std::vector<NewsUpdateSubscriber*> current = subscribers_;
    for (NewsUpdateSubscriber* subscriber : current) {
        // With A, B and C in the copy, if A removes B during its call, B is skipped and C still
        // runs. A subscriber added meanwhile waits for the next notification.
        if (std::find(subscribers_.begin(), subscribers_.end(), subscriber) != subscribers_.end()) {
            subscriber->newsDidUpdate();
        }
    }
}
