#include "Application/FirstFrameReport.h"

#include "Application/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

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

qint64 monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The main thread's 10 ms timer, for `seconds`, then one line and it goes.
class LatenessWatch : public QObject
{
public:
    static constexpr int kIntervalMs = 10;

    explicit LatenessWatch(double seconds)
        : QObject(QCoreApplication::instance())
        , ticksWanted_(static_cast<std::size_t>(seconds * 1000 / kIntervalMs))
    {
        lateness_.reserve(ticksWanted_);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kIntervalMs);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start();
    }

private:
    void tick()
    {
        const qint64 now = monotonicNanoseconds();
        if (previous_ != 0) {
            lateness_.push_back(std::max(0.0, double(now - previous_) / 1e6 - kIntervalMs));
        }
        previous_ = now;
        if (lateness_.size() < ticksWanted_) {
            return;
        }
        timer_.stop();
        std::sort(lateness_.begin(), lateness_.end());
        const auto at = [this](double fraction) {
            const auto index = static_cast<std::size_t>(std::lround(fraction * double(lateness_.size() - 1)));
            return lateness_[std::min(lateness_.size() - 1, index)];
        };
        std::printf("lateness p50 %.3f p99 %.3f worst %.3f ticks %zu\n", at(0.5), at(0.99), lateness_.back(),
                    lateness_.size());
        std::fflush(stdout);
        deleteLater();
    }

    QTimer timer_;
    std::size_t ticksWanted_;
    std::vector<double> lateness_;
    qint64 previous_ = 0;
};

void installLatenessWatch()
{
    const QList<QByteArray> parts = qgetenv(FirstFrameReport::kLatenessVariable).split(':');
    bool warmUpOk = false;
    bool secondsOk = false;
    const double warmUp = parts.value(0).toDouble(&warmUpOk);
    const double seconds = parts.value(1).toDouble(&secondsOk);
    if (parts.size() != 2 || !warmUpOk || !secondsOk || warmUp < 0 || seconds <= 0) {
        return;
    }
    AfterFirstFrame::run([warmUp, seconds] {
        QTimer::singleShot(static_cast<int>(warmUp * 1000), QCoreApplication::instance(),
                           [seconds] { new LatenessWatch(seconds); });
    });
}

} // namespace

void FirstFrameReport::installIfRequested()
{
    if (qgetenv(kEnvironmentVariable) != "1") {
        return;
    }
    AfterFirstFrame::run([] { report("first-frame"); });
    new FirstRowsWatch;
    installLatenessWatch();
}
