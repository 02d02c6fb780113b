/*
 * Turns a single reading, whether a window is on screen, into ordered life-cycle signals.
 * finishLaunching() opens the gate, and until it has run updateState() returns without reading
 * anything. The query must be set before then for the first reading to find a window. The flags
 * are plain members without a lock, so calls must stay on one thread.
 */
#include "Platform/Core/ApplicationLifecycle.h"

#include <QCoreApplication>
#include <QPointer>

ApplicationLifecycle* ApplicationLifecycle::shared()
{
    // Owned by the Qt application object, so it lives exactly as long as the event loop's process.
    static QPointer<ApplicationLifecycle> instance;
    if (!instance) {
        instance = new ApplicationLifecycle;
    }
    return instance;
}

ApplicationLifecycle::ApplicationLifecycle()
    : QObject(QCoreApplication::instance())
{
    if (auto* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &ApplicationLifecycle::willTerminate);
    }
}

void ApplicationLifecycle::finishLaunching()
{
    if (launched_ || launching_) {
        return;
    }
    launching_ = true;
    emit didFinishLaunching();
    // A window shown by the launch handler makes the application active only once the launch is
    // over, as on the phone.
    launching_ = false;
    // Set only after didFinishLaunching, so an updateState() made by one of its handlers does
    // nothing and the call below takes the first reading.
    launched_ = true;
    updateState();
}

void ApplicationLifecycle::setWindowOnScreenQuery(std::function<bool()> query)
{
    windowOnScreenQuery_ = std::move(query);
}

bool ApplicationLifecycle::hasWindowOnScreen() const
{
    return windowOnScreenQuery_ && windowOnScreenQuery_();
}

void ApplicationLifecycle::updateState()
{
    if (!launched_) {
        return;
    }
    // A handler that calls updateState() lands here. Marking another pass lets the current signals
    // finish before the next change begins, instead of nesting one transition inside another.
    if (updating_) {
        updatePending_ = true;
        return;
    }
    updating_ = true;
    do {
        updatePending_ = false;
        const bool onScreen = hasWindowOnScreen();
        if (onScreen && state_ == State::Background) {
            state_ = State::Inactive;
            emit willEnterForeground();
            state_ = State::Active;
            emit didBecomeActive();
        } else if (onScreen && state_ == State::Inactive) {
            state_ = State::Active;
            emit didBecomeActive();
        } else if (!onScreen && state_ != State::Background) {
            // A launch without a window starts from Inactive, so it sends didEnterBackground
            // alone.
            if (state_ == State::Active) {
                state_ = State::Inactive;
                emit willResignActive();
            }
            state_ = State::Background;
            emit didEnterBackground();
        }
    } while (updatePending_);
    updating_ = false;
}
