/*
 * Drives a live list from two sources: a repeating timer that calls the refresh handler, and a
 * feed run by the loader. Both pass through the start and stop calls, where the shown flag can
 * hold them back. Entering the background drops the timer before the loader is told; on return the
 * loader decides whether the timer starts again. One process-wide factor scales the intervals.
 */
#include "Library/BaseModule/LiveListUpdates.h"

#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"

#include <cmath>
#include <memory>

namespace {

double& scaleFactor()
{
    static double scale = 1.0;
    return scale;
}

} // namespace

namespace {

// The feed interval is scaled once, at construction, so a later change of the factor leaves
// existing feeds alone, while the refresh timer reads the factor each time it is created.
LiveListUpdates::Settings scaled(LiveListUpdates::Settings settings)
{
    settings.feed.interval *= scaleFactor();
    return settings;
}

} // namespace

// Initialization follows the member order: the shown rule reads settings_, and the loader needs
// both the scaled feed settings and the wrapped handlers.
LiveListUpdates::LiveListUpdates(SocketsFacadeProvider provider, Settings settings, Handlers handlers)
    : settings_(scaled(std::move(settings)))
    , handlers_(withShownRule(std::move(handlers)))
    , loader_(std::move(provider), settings_.feed, handlers_.feed)
{
}

LiveListUpdates::~LiveListUpdates() = default;

LiveListUpdates::Handlers LiveListUpdates::withShownRule(Handlers handlers)
{
    if (settings_.startsOnlyWhenShown && handlers.feed.isOnTop) {
        handlers.feed.isOnTop = [this, isOnTop = std::move(handlers.feed.isOnTop)] { return shown_ && isOnTop(); };
    }
    return handlers;
}

void LiveListUpdates::setTimeScale(double scale)
{
    scaleFactor() = scale;
}

double LiveListUpdates::timeScale()
{
    return scaleFactor();
}

// With factor 0.01, 3.0 seconds become 30 ms. The floor of 1 keeps a tiny factor from giving 0,
// which would make a QTimer fire on every pass of the event loop.
int LiveListUpdates::milliseconds(double seconds)
{
    return std::max(1, int(std::lround(seconds * 1000 * scaleFactor())));
}

void LiveListUpdates::start(bool withFeed)
{
    if (settings_.startsOnlyWhenShown && !shown_) {
        return;
    }
    if (!refreshTimer_ && handlers_.refresh) {
        refreshTimer_ = std::make_unique<QTimer>();
        // Precise, as the feed's batches: coarse timers of all lists would share their turns.
        refreshTimer_->setTimerType(Qt::PreciseTimer);
        refreshTimer_->setInterval(milliseconds(kRefreshInterval));
        QObject::connect(refreshTimer_.get(), &QTimer::timeout, [this] {
            if (handlers_.refresh) {
                handlers_.refresh();
            }
        });
        refreshTimer_->start();
    }
    if (withFeed) {
        loader_.startUpdates();
    }
}

void LiveListUpdates::stop()
{
    // Destroying the timer is what turns isRefreshing() false and lets the next start() build a
    // new one.
    refreshTimer_.reset();
    loader_.stopUpdates();
}

void LiveListUpdates::subscribeToAppActivity(AppActivityService& service)
{
    service.setOnDidEnterBackground([this] { didEnterBackground(); });
    service.setOnWillEnterForeground([this] { willEnterForeground(); });
}

void LiveListUpdates::didEnterBackground()
{
    refreshTimer_.reset();
    loader_.didEnterBackground();
}

void LiveListUpdates::willEnterForeground()
{
    if (loader_.willEnterForeground()) {
        start(false);
    }
}
