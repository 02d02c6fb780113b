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
    RecordingController(QString name, QStringList *log)
        : m_name(std::move(name))
        , m_log(log)
    {
        setTitle(m_name);
    }

    QString name() const { return m_name; }

protected:
    void viewWillAppear(bool) override { record("willAppear"); }
    void viewDidAppear(bool) override { record("didAppear"); }
    void viewWillDisappear(bool) override { record("willDisappear"); }
    void viewDidDisappear(bool) override { record("didDisappear"); }

private:
    void record(const char *callback)
    {
        if (m_log) {
            m_log->append(m_name + QLatin1Char('.') + QLatin1String(callback));
        }
    }

    QString m_name;
    QStringList *m_log;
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
