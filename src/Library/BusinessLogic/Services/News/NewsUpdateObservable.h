#pragma once

// Tells every subscribed news list, in list order, that news have arrived.
class NewsUpdateObservable
{
public:
    virtual ~NewsUpdateObservable() = default;
    virtual void notifySubscribers() = 0;
};
