#pragma once

#include "Library/BusinessLogic/Services/News/NewsUpdateObservable.h"
#include "Library/BusinessLogic/Services/News/NewsUpdateSubscribe.h"

#include <vector>

// The process's news-update broadcaster: news lists subscribe, a news notification received
// while the application is active notifies them. Main thread only.
class NewsUpdateNotifierImp : public NewsUpdateSubscribe, public NewsUpdateObservable
{
public:
    void subscribe(NewsUpdateSubscriber* subscriber) override;
    void unsubscribe(NewsUpdateSubscriber* subscriber) override;
    void notifySubscribers() override;

    const std::vector<NewsUpdateSubscriber*>& subscribers() const { return subscribers_; }

private:
    std::vector<NewsUpdateSubscriber*> subscribers_;
};
