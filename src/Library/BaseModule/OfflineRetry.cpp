/*
 * Schedules a single delayed retry with a one-shot timer, whose existence is also the mark that a
 * retry is pending.
 */
#include "Library/BaseModule/OfflineRetry.h"

#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"

#include <algorithm>
#include <cmath>

OfflineRetry::OfflineRetry(double seconds)
    : seconds_(seconds)
{
}

OfflineRetry::~OfflineRetry() = default;

void OfflineRetry::retryWhileOffline(std::function<void()> retry)
{
    // Reachability is read only here: once scheduled, the retry runs even if the connection has
    // returned meanwhile.
    if (NetworkReachability::isConnected() || timer_) {
        return;
    }
    timer_ = std::make_unique<QTimer>();
    timer_->setSingleShot(true);
    // At factor 0.5, 3.0 seconds give 1500 ms; the result is at least 1.
    timer_->setInterval(std::max(1, int(std::lround(seconds_ * 1000 * LiveListUpdates::timeScale()))));
    QObject::connect(timer_.get(), &QTimer::timeout, [this, retry = std::move(retry)] {
        // The timer goes before the retry runs (later: it is running this closure).
        timer_.release()->deleteLater();
        retry();
    });
    timer_->start();
}
