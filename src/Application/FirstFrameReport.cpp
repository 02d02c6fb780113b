#include "Application/FirstFrameReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <cstdio>
#include <ctime>

void FirstFrameReport::installIfRequested()
{
    if (qgetenv(kEnvironmentVariable) != "1" || !QCoreApplication::instance()) {
        return;
    }
    // Owned by the application object until it has reported.
    auto* report = new FirstFrameReport;
    report->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(report);
}

FirstFrameReport::FirstFrameReport() = default;

bool FirstFrameReport::eventFilter(QObject* watched, QEvent* event)
{
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
        painted_ = true;
        // The frame reaches the screen when the painting pass that delivers this event ends: the
        // report waits for the next pass of the event loop.
        QMetaObject::invokeMethod(this, &FirstFrameReport::report, Qt::QueuedConnection);
    }
    return false;
}

void FirstFrameReport::report()
{
    QCoreApplication::instance()->removeEventFilter(this);
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    deleteLater();
}
