#pragma once

#include <memory>

class WatchSessionDelegate;

// The link to a paired watch. The application makes its handler the delegate and activates the
// session only when sessions are supported.
//
// Threads: the session is set up from the main thread. It calls its delegate on a thread of its
// own, so isPaired() and isWatchAppInstalled() may be read from that thread as well. setDelegate()
// returns only once a delegate call in progress has returned, so a delegate that clears itself
// before it goes away is never called afterwards.
//
// A transport that delivers messages must authenticate its peer before a message reaches the
// delegate.
class WatchSession
{
public:
    virtual ~WatchSession() = default;

    virtual bool isSupported() const = 0;
    // Whether a watch is paired with this device.
    virtual bool isPaired() const = 0;
    // Whether the watch application is installed on the paired watch.
    virtual bool isWatchAppInstalled() const = 0;
    // Not owned; the delegate clears itself before it goes away.
    virtual void setDelegate(WatchSessionDelegate* delegate) = 0;
    virtual WatchSessionDelegate* delegate() const = 0;
    virtual void activate() = 0;

    // The process-wide session; the Linux session until another is installed.
    static WatchSession& defaultSession();
    static void setDefaultSession(std::shared_ptr<WatchSession> session);
};
