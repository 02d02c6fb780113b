#pragma once

// Waiting in tests: on a condition with a deadline, or on the event loop running out of posted
// work. Never on a fixed time: a check that something does NOT happen first waits for a later
// event that proves the system has gone past the point where it would have happened.
// Deadlines only bound a broken test; they are not speed requirements.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>
#include <QTest>

#include <chrono>

namespace testwait {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kDeadline = 10s;

// Runs the event loop (deferred deletions included) until the condition holds or the deadline
// passes. Returns whether the condition holds.
template<typename Condition>
[[nodiscard]] bool waitUntil(Condition condition, std::chrono::milliseconds deadline = kDeadline)
{
    return QTest::qWaitFor(condition, static_cast<int>(deadline.count()));
}

namespace detail {

// Counts every event delivered on the main thread while it is installed on the application.
class DeliveryCounter : public QObject
{
public:
    DeliveryCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~DeliveryCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int delivered = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++delivered;
        return false;
    }
};

} // namespace detail

// Delivers the events posted so far, deferred deletions included, then those that they post in
// turn, until a pass over the event loop delivers nothing. Presentations, dismissals, queued
// completions and deferred deletions of the widget layer all travel this way (there are no
// transition animations), so when this returns they have all finished. Timers and sockets that
// happen to be due are served too, but nothing waits for them: use waitUntil() for those.
inline void drainPostedEvents()
{
    detail::DeliveryCounter counter;
    // Only a busy loop that never rests (a zero-interval timer) hits the guard.
    const QDeadlineTimer guard { kDeadline };
    do {
        counter.delivered = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (counter.delivered > 0 && !guard.hasExpired());
}

} // namespace testwait
