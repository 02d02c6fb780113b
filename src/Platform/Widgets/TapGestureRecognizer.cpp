/*
 * Filters one widget's mouse and touch events into presses and counts the presses that qualify as
 * taps. eventFilter() opens a press with began() and closes it with ended(), which checks time and
 * distance and then extends or restarts the run. An empty press_ means that nothing is under way,
 * so a release after a cancelled press is ignored. Mouse and touch input share this state.
 */
#include "Platform/Widgets/TapGestureRecognizer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>

#include <algorithm>

namespace ui {

namespace {
// How far a press may move and still be a tap.
constexpr qreal kTapSlop = 10;

quint64 doubleClickInterval()
{
    return quint64(std::max(1, QGuiApplication::styleHints()->mouseDoubleClickInterval()));
}

// Points just lifted are still listed in the event, so they are left out: two fingers with one
// lifting count as 1.
int pressedTouchCount(const QTouchEvent* touch)
{
    int count = 0;
    for (const QEventPoint& point : touch->points()) {
        count += point.state() != QEventPoint::Released;
    }
    return count;
}
} // namespace

TapGestureRecognizer::TapGestureRecognizer(QWidget* view)
    : QObject(view)
    , view_(view)
{
    // Qt delivers touch events to a widget only when it has this attribute.
    view->setAttribute(Qt::WA_AcceptTouchEvents);
    view->installEventFilter(this);
}

void TapGestureRecognizer::began(const QPointF& position, quint64 time, int touches)
{
    press_ = Press { position, time, touches };
}

void TapGestureRecognizer::ended(const QPointF& position, quint64 time)
{
    if (!press_) {
        return;
    }
    const Press press = *press_;
    press_.reset();
    const QPointF moved = position - press.position;
    // Times are unsigned, so a release stamped before its press wraps to a huge difference and
    // fails. Distance is checked per axis: a move of (10, 10) still passes, (11, 0) does not.
    const bool isTap = time - press.time <= doubleClickInterval() && std::abs(moved.x()) <= kTapSlop
        && std::abs(moved.y()) <= kTapSlop;
    if (!isTap) {
        taps_ = 0;
        return;
    }
    // The order check comes before the subtraction, which would wrap for a press stamped earlier
    // than the last release.
    const bool continuesRun = taps_ > 0 && press.touches == runTouches_ && press.time >= lastRelease_
        && press.time - lastRelease_ <= doubleClickInterval();
    taps_ = continuesRun ? taps_ + 1 : 1;
    runTouches_ = press.touches;
    lastRelease_ = time;
    if (taps_ == tapsRequired_ && runTouches_ == touchesRequired_) {
        // Cleared before the signal, so the next tap starts a new run: with two taps required,
        // four quick taps emit twice.
        taps_ = 0;
        emit recognized();
    }
}

bool TapGestureRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view_) {
        return false;
    }
    switch (event->type()) {
    // Qt reports the second press of a double click as its own event type, so both types can open
    // a press.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->pointingDevice() && mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) {
            break; // made from touches, which count as such
        }
        if (event->type() == QEvent::MouseButtonDblClick && press_ && mouse->button() == pressedButton_) {
            break; // the second press of a double click, already under way
        }
        if (press_ || (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton)) {
            // A second button while one is down, or another button: no tap.
            press_.reset();
            taps_ = 0;
            break;
        }
        pressedButton_ = mouse->button();
        began(mouse->position(), mouse->timestamp(), mouse->button() == Qt::RightButton ? 2 : 1);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (press_ && mouse->button() == pressedButton_) {
            ended(mouse->position(), mouse->timestamp());
        }
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (event->type() == QEvent::TouchBegin) {
            began(touch->points().isEmpty() ? QPointF() : touch->points().first().position(), touch->timestamp(),
                  pressedTouchCount(touch));
        } else if (press_) {
            // Fingers that join while the press rests make it a tap with more touches; the tap
            // is placed where its first finger is.
            press_->touches = std::max(press_->touches, pressedTouchCount(touch));
            if (event->type() == QEvent::TouchEnd) {
                // By now the lifted points count as 0, and the maximum above has kept the number
                // reached earlier.
                ended(touch->points().isEmpty() ? press_->position : touch->points().first().position(),
                      touch->timestamp());
            } else if (!touch->points().isEmpty()
                       && (touch->points().first().position() - press_->position).manhattanLength() > 2 * kTapSlop) {
                // This cancels early without contradicting ended(): a point within 10 on both axes
                // is at most 20 away by this measure, so it stays.
                press_.reset();
                taps_ = 0;
            }
        }
        // A touch sequence whose begin event is not accepted sends no further updates, and its end
        // would be missed.
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        press_.reset();
        taps_ = 0;
        event->accept();
        return true;
    default: break;
    }
    return false;
}

} // namespace ui
