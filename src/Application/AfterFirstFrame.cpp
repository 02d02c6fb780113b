/*
 * Holds callbacks back until an application-wide event filter sees a widget's first paint event,
 * then runs them from the event loop. run() fills the queue, the filter sets painted_ and posts
 * runPending(), and after that each run() posts a pass of its own.
 */
#include "Application/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

AfterFirstFrame* AfterFirstFrame::shared()
{
    // Owned by the application object.
    static QPointer<AfterFirstFrame> instance;
    // The QPointer turns null when the application object deletes the instance, so no dangling
    // pointer is returned.
    if (!instance) {
        instance = new AfterFirstFrame;
    }
    return instance;
}

AfterFirstFrame::AfterFirstFrame()
    : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

void AfterFirstFrame::run(Work work, std::chrono::milliseconds latest)
{
    AfterFirstFrame* self = shared();
    auto done = std::make_shared<bool>(false);
    if (latest > std::chrono::milliseconds::zero()) {
        // The timer takes copies because both originals are moved into the queue below. The shared
        // flag lets whichever comes first, timer or queue, run the work and the other skip it.
        QTimer::singleShot(latest, self, [work, done] {
            if (!*done) {
                *done = true;
                work();
            }
        });
    }
    self->pending_.push_back({ std::move(work), std::move(done) });
    if (self->painted_) {
        QMetaObject::invokeMethod(self, &AfterFirstFrame::runPending, Qt::QueuedConnection);
    }
}

bool AfterFirstFrame::hasPainted()
{
    return shared()->painted_;
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
        painted_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // The frame is flushed when the painting pass that delivers this event ends.
        QMetaObject::invokeMethod(this, &AfterFirstFrame::runPending, Qt::QueuedConnection);
    }
    return false;
}

void AfterFirstFrame::runPending()
{
    // Work given while this runs waits for the next pass.
    const std::vector<Item> items = std::exchange(pending_, {});
    for (const Item& item : items) {
        if (!*item.done) {
            *item.done = true;
            item.work();
        }
    }
}
