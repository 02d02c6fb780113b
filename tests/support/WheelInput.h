#pragma once

// Wheel turns as the desktop delivers them: to the widget under the pointer, as from the system,
// so that what that widget leaves untaken goes on to the widgets around it (an event that does
// not come from the system stops at the widget it was sent to).

#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <cstdlib>

namespace testinput {

// One notch of a mouse wheel, in eighths of a degree.
constexpr int kNotch = 120;

// A turn at `at`, in the coordinates of `widget`'s window. A mouse wheel reports no phase and
// no pixels; a touchpad swipe reports its phases and, on some systems, pixels as well.
inline void wheel(QWidget* widget, QPoint at, QPoint angleDelta, QPoint pixelDelta = {},
                  Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    // As the window does with the system's event: to the widget under the pointer, marked as
    // coming from the system.
    QWidget* top = widget->window();
    QWidget* under = top->childAt(at);
    if (!under) {
        under = top;
    }
    const QPointF position = under->mapFrom(top, QPointF(at));
    QWheelEvent event(position, top->mapToGlobal(QPointF(at)), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier,
                      phase, false);
    // Through notify(), as the test library sends its own system-like events: sendEvent() would
    // take the mark away again.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(under, &event);
}

// `count` notches of a mouse wheel at `at`, one event each: down (towards the user) for a
// positive count, up for a negative one; sideways, right for a positive count and left for a
// negative one.
inline void notches(QWidget* widget, QPoint at, int count, Qt::Orientation orientation = Qt::Vertical)
{
    const int away = count < 0 ? kNotch : -kNotch;
    const QPoint one = orientation == Qt::Vertical ? QPoint(0, away) : QPoint(away, 0);
    for (int i = 0; i < std::abs(count); ++i) {
        wheel(widget, at, one);
    }
}

} // namespace testinput
