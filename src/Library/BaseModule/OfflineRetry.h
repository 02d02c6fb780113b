#pragma once

#include <QTimer>

#include <functional>
#include <memory>

// One pending retry of a load that failed or was refused while the device is offline: it runs
// once, after the interval (scaled by LiveListUpdates::setTimeScale, which tests shorten), and
// while it is pending a further request to retry adds none. Main thread only; the owner outlives
// every retry it hands over (the retry goes with this object).
class OfflineRetry
{
public:
    static constexpr double kRetryInterval = 3.0;

    explicit OfflineRetry(double seconds = kRetryInterval);
    ~OfflineRetry();
    OfflineRetry(const OfflineRetry&) = delete;
    OfflineRetry& operator=(const OfflineRetry&) = delete;

    // Runs `retry` once, the interval later, when the device is offline and no retry is pending
    // yet; otherwise does nothing. The pending retry is over before `retry` runs, so a retry that
    // fails offline again can schedule the next one.
    void retryWhileOffline(std::function<void()> retry);

    bool isPending() const { return timer_ != nullptr; }
    // The pending retry's interval in milliseconds (0 when none is pending).
    int pendingInterval() const { return timer_ ? timer_->interval() : 0; }

private:
    double seconds_;
    std::unique_ptr<QTimer> timer_;
};
