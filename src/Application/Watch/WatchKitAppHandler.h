#pragma once

#include "Platform/Core/WatchSessionDelegate.h"

#include <memory>

class WatchAppDataAdapter;
class WatchAppDataService;
class WatchSession;

// The application's side of the watch session: answers each message of the watch with one fresh
// request of the data service. Creating it does not touch the session; the launch setup makes it
// the session's delegate and activates the session where sessions are supported.
//
// A message is answered only when the session reports a paired watch with the watch application
// installed, and the message names one of the six requests ("smi", "midcap", "markets",
// "watchlist", "news", "newsDetails", exactly) as text; "newsDetails" also needs "parameters", a
// non-empty dictionary of texts holding "id". Any other message gets no reply at all. An answered
// message gets exactly one reply, on the main thread: the items under "resultReplyKey", or the
// request's error under "errorReplyKey" (its "codeKey" and "descriptionKey").
//
// Messages arrive on the session's thread; the request starts there. The handler keeps no state
// besides its three fields. A request keeps no reference to the handler: when the handler goes
// before its records arrive, the reply carries an empty result (an empty list, or an empty
// dictionary for "newsDetails").
class WatchKitAppHandler : public WatchSessionDelegate
{
public:
    // The session outlives the handler.
    WatchKitAppHandler(WatchSession* session, std::unique_ptr<WatchAppDataService> dataService,
                       std::unique_ptr<WatchAppDataAdapter> adapter);
    ~WatchKitAppHandler() override;

    WatchKitAppHandler(const WatchKitAppHandler&) = delete;
    WatchKitAppHandler& operator=(const WatchKitAppHandler&) = delete;

    WatchSession* session() const { return session_; }
    WatchAppDataService* dataService() const { return dataService_.get(); }
    const WatchAppDataAdapter* adapter() const { return adapter_.get(); }

    void sessionActivationDidComplete(bool activated) override;
    void sessionDidReceiveMessage(WatchSession& session, const QVariantMap& message,
                                  WatchReplyHandler replyHandler) override;

private:
    std::unique_ptr<WatchAppDataService> dataService_;
    WatchSession* session_;
    // Owned by the handler alone: the replies hold it weakly, and find it gone exactly when the
    // handler is.
    std::shared_ptr<const WatchAppDataAdapter> adapter_;
};
