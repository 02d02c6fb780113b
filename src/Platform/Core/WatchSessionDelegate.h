#pragma once

// Told by a watch session how its activation ended. Messages from the watch are added with the
// watch bridge.
class WatchSessionDelegate
{
public:
    virtual ~WatchSessionDelegate() = default;

    virtual void sessionActivationDidComplete(bool activated) = 0;
};
