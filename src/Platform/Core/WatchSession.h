#pragma once

#include <memory>

class WatchSessionDelegate;

// The link to a paired watch. The application makes its handler the delegate and activates the
// session only when sessions are supported. Main thread only.
class WatchSession
{
public:
    virtual ~WatchSession() = default;

    virtual bool isSupported() const = 0;
    // Not owned; the delegate clears itself before it goes away.
    virtual void setDelegate(WatchSessionDelegate* delegate) = 0;
    virtual WatchSessionDelegate* delegate() const = 0;
    virtual void activate() = 0;

    // The process-wide session; the Linux session until another is installed.
    static WatchSession& defaultSession();
    static void setDefaultSession(std::shared_ptr<WatchSession> session);
};
