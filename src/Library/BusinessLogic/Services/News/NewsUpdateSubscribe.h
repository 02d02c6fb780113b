#pragma once

class NewsUpdateSubscriber;

// Where news lists sign up for news updates. Subscribers are not owned: each removes itself
// before it goes away.
class NewsUpdateSubscribe
{
public:
    virtual ~NewsUpdateSubscribe() = default;
    // Adds the subscriber unless the same object is already in the list.
    virtual void subscribe(NewsUpdateSubscriber* subscriber) = 0;
    virtual void unsubscribe(NewsUpdateSubscriber* subscriber) = 0;
};
