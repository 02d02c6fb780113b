#pragma once

#include "Library/BaseModule/OfflineRetry.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesLoaderImpl.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class AppActivityService;

// What the live lists share: the REST refresh every 3.0 seconds, one pending retry of a load that
// failed while offline, the feed (through SocketsUpdatesLoaderImpl) and the application's
// background and foreground. A list whose item takes the "shown" rule starts nothing while its
// page is not shown. Main thread only; the owner holds it and outlives every call it makes.
class LiveListUpdates
{
public:
    static constexpr double kRefreshInterval = 3.0;
    static constexpr double kRetryInterval = OfflineRetry::kRetryInterval;

    struct Settings {
        SocketsUpdatesLoaderImpl::Settings feed;
        // Start the timer and the feed only while the page is shown.
        bool startsOnlyWhenShown = true;
    };

    struct Handlers {
        SocketsUpdatesLoaderImpl::Handlers feed;
        // One REST refresh; a list without one runs no refresh timer.
        std::function<void()> refresh;
    };

    LiveListUpdates(SocketsFacadeProvider provider, Settings settings, Handlers handlers);
    ~LiveListUpdates();
    LiveListUpdates(const LiveListUpdates&) = delete;
    LiveListUpdates& operator=(const LiveListUpdates&) = delete;

    // Every interval of the live lists (the refresh, the retry and the feed's batch period of the
    // lists built afterwards) is multiplied by this factor (tests shorten them; 1 by default).
    static void setTimeScale(double scale);
    static double timeScale();

    void setShown(bool shown) { shown_ = shown; }
    bool isShown() const { return shown_; }

    // Starts the refresh timer (a running one stays) and the feed (a running one stays); nothing
    // while the page is not shown under the "shown" rule. `withFeed` false starts the timer only.
    void start(bool withFeed = true);
    // Stops the timer and the feed; the facade stays.
    void stop();

    bool isRefreshing() const { return refreshTimer_ != nullptr; }
    bool isRetryPending() const { return offlineRetry_.isPending(); }
    SocketsFacade* socketsFacade() const { return loader_.socketsFacade(); }

    // Runs `retry` once, kRetryInterval later, when the device is offline and no retry is pending
    // yet; otherwise does nothing (OfflineRetry).
    void retryWhileOffline(std::function<void()> retry) { offlineRetry_.retryWhileOffline(std::move(retry)); }

    // Routes the application's background and foreground events of `service` here.
    void subscribeToAppActivity(AppActivityService& service);
    // Background: stop, and the facade goes. Foreground: nothing while a facade is present;
    // otherwise a new facade, and the timer and the feed start again when the list is on top
    // (and shown, under the "shown" rule).
    void didEnterBackground();
    void willEnterForeground();

private:
    static int milliseconds(double seconds);
    // The feed's "on top" question answers false too while the page is not shown under the
    // "shown" rule, so that a return to the foreground starts no hidden page.
    Handlers withShownRule(Handlers handlers);

    Settings settings_;
    Handlers handlers_;
    SocketsUpdatesLoaderImpl loader_;
    bool shown_ = false;
    std::unique_ptr<QTimer> refreshTimer_;
    OfflineRetry offlineRetry_;
};
