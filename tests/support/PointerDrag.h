#pragma once

// Drags as a person makes them: through the window, so that the widget under the press keeps
// the pointer while the content moves under it, by mouse or by one finger.

#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testinput {

enum class Pointer { mouse, touch };

// From `from` to `to`, in the coordinates of `widget`'s window, in a few even steps.
inline void drag(QWidget* widget, Pointer pointer, QPoint from, QPoint to, int steps = 5)
{
    QWidget* top = widget->window();
    if (pointer == Pointer::mouse) {
        QWindow* handle = top->windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(handle, from + (to - from) * i / steps);
        }
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
        return;
    }
    static QPointingDevice* screen = QTest::createTouchDevice();
    QTest::touchEvent(top, screen).press(0, from, top);
    for (int i = 1; i <= steps; ++i) {
        QTest::touchEvent(top, screen).move(0, from + (to - from) * i / steps, top);
    }
    QTest::touchEvent(top, screen).release(0, to, top);
}

// The centre of `widget` in its window's coordinates.
inline QPoint centreInWindow(const QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

} // namespace testinput
