#include "Application/FirstFrameReport.h"

#include "Application/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QtGlobal>

#include <cstdio>
#include <ctime>

namespace {

void report(const char* what)
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld\n", what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

// Whether a widget is, or lies inside, a row of a list. The cells are known by their class names,
// so that the empty window of the start-up benchmark reports its frame without the widget kit.
bool isInListRow(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->inherits("ui::TableViewCell") || widget->inherits("ui::CollectionViewCell")) {
            return true;
        }
    }
    return false;
}

// Reports once the first painted list row has been flushed, then goes.
class FirstRowsWatch : public QObject
{
public:
    FirstRowsWatch()
        : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && isInListRow(static_cast<const QWidget*>(watched))) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The row is flushed when the painting pass that delivers this event ends.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    report("first-rows");
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void FirstFrameReport::installIfRequested()
{
    if (qgetenv(kEnvironmentVariable) != "1") {
        return;
    }
    AfterFirstFrame::run([] { report("first-frame"); });
    new FirstRowsWatch;
}
