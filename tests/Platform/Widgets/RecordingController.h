#pragma once

#include "Platform/Widgets/ViewController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>

namespace uitest {

// A controller that writes its appearance callbacks ("name.willAppear" ...) into a shared log.
class RecordingController : public ui::ViewController
{
public:
    RecordingController(QString name, QStringList* log)
        : name_(std::move(name))
        , log_(log)
    {
        setTitle(name_);
    }

    QString name() const { return name_; }

protected:
    void viewWillAppear(bool) override { record("willAppear"); }
    void viewDidAppear(bool) override { record("didAppear"); }
    void viewWillDisappear(bool) override { record("willDisappear"); }
    void viewDidDisappear(bool) override { record("didDisappear"); }

private:
    void record(const char* callback)
    {
        if (log_) {
            log_->append(name_ + QLatin1Char('.') + QLatin1String(callback));
        }
    }

    QString name_;
    QStringList* log_;
};

// Runs what the event loop has queued: posted tasks, completions and deferred deletions.
inline void drainEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace uitest
