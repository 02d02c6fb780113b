/*
 * Runs tasks on the thread that owns the application object by posting queued calls to it. Without
 * that object no thread counts as the main one, so asyncOrNow() falls through to async(), which
 * drops the task.
 */
#include "Platform/Core/MainQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

void MainQueue::async(std::function<void()> task)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !task) {
        return;
    }
    QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

void MainQueue::asyncOrNow(std::function<void()> task)
{
    if (!task) {
        return;
    }
    if (isMainThread()) {
        task();
    } else {
        async(std::move(task));
    }
}

bool MainQueue::isMainThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
