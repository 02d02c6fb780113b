#pragma once

#include "Platform/Core/WatchSessionDelegate.h"

#include <memory>

class WatchAppDataAdapter;
class WatchAppDataService;
class WatchSession;

// The application's side of the watch session. Creating it does not touch the session; the
// launch setup makes it the session's delegate and activates the session where sessions are
// supported.
class WatchKitAppHandler : public WatchSessionDelegate
{
public:
    // The session outlives the handler.
    WatchKitAppHandler(WatchSession* session, std::unique_ptr<WatchAppDataService> dataService,
                       std::unique_ptr<WatchAppDataAdapter> adapter);
    ~WatchKitAppHandler() override;

    WatchSession* session() const { return session_; }
    WatchAppDataService* dataService() const { return dataService_.get(); }
    WatchAppDataAdapter* adapter() const { return adapter_.get(); }

    void sessionActivationDidComplete(bool activated) override;

private:
    std::unique_ptr<WatchAppDataService> dataService_;
    WatchSession* session_;
    std::unique_ptr<WatchAppDataAdapter> adapter_;
};
