#pragma once

#include <QVariantMap>

#include <functional>

class WatchSession;

// Answers one message of the watch: call it at most once, from any thread, with the reply
// dictionary. Not calling it leaves the watch to its own time-out.
using WatchReplyHandler = std::function<void(const QVariantMap& reply)>;

// Told by a watch session how its activation ended, and handed the watch's messages.
class WatchSessionDelegate
{
public:
    virtual ~WatchSessionDelegate() = default;

    virtual void sessionActivationDidComplete(bool activated) = 0;

    // A message that expects a reply: a dictionary of property-list values (texts, numbers,
    // booleans, dates, data, lists and dictionaries of them). Called on the session's own thread.
    virtual void sessionDidReceiveMessage(WatchSession& session, const QVariantMap& message,
                                          WatchReplyHandler replyHandler)
        = 0;
};
