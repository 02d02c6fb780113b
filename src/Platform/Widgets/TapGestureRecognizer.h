#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace ui {

// Recognises a run of taps with a given number of touches on a widget (the widget's own events
// and those its children leave to it) and emits `recognized` once per complete run.
//
// A tap is a press and a release close together, the release within the double-click interval
// of the press, and each tap of a run starts within that interval of the last one's release.
// Touches are a touch screen's points (the most that rest at once during the press); with a
// pointer a left click counts as one touch and a right click as two (what a touchpad sends for
// a two-finger tap). A tap with another number of touches starts the run again; so does a press
// that moves away or rests too long. The recognizer consumes the widget's touch events (so the
// widget gets no mouse events made from them) and leaves pointer events to the widget.
class TapGestureRecognizer : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the widget (its parent).
    explicit TapGestureRecognizer(QWidget* view);

    QWidget* view() const { return view_; }
    int numberOfTapsRequired() const { return tapsRequired_; }
    void setNumberOfTapsRequired(int taps) { tapsRequired_ = std::max(1, taps); }
    int numberOfTouchesRequired() const { return touchesRequired_; }
    void setNumberOfTouchesRequired(int touches) { touchesRequired_ = std::max(1, touches); }

signals:
    void recognized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Press {
        QPointF position;
        quint64 time = 0;
        int touches = 0;
    };

    void began(const QPointF& position, quint64 time, int touches);
    void ended(const QPointF& position, quint64 time);

    QPointer<QWidget> view_;
    int tapsRequired_ = 1;
    int touchesRequired_ = 1;
    std::optional<Press> press_;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    // The run so far: its taps, their touches, and when the last one was released.
    int taps_ = 0;
    int runTouches_ = 0;
    quint64 lastRelease_ = 0;
};

} // namespace ui
