/*
 * Replays a drag on another widget as synthetic mouse events. begin() picks the target and sends
 * it a press followed by the first move; move() and end() then forward the source's events, and
 * cancel() makes up the missing release. All of them go through send(), which does nothing once
 * either widget is gone.
 */
#include "Platform/Widgets/DragHandOff.h"

#include "Platform/Widgets/CollectionView.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace ui {

CollectionView* DragHandOff::enclosingScrollView(QWidget* widget, Qt::Orientation orientation)
{
    // The search starts at the parent, so the widget itself is never the answer, and views
    // scrolling the other way are passed over.
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
        if (auto* view = qobject_cast<CollectionView*>(parent); view && view->scrollsAlong(orientation)) {
            return view;
        }
    }
    return nullptr;
}

bool DragHandOff::begin(QWidget* sourceViewport, const QPointF& pressPosition, const QMouseEvent& move,
                        Qt::Orientation orientation)
{
    CollectionView* view = enclosingScrollView(sourceViewport, orientation);
    if (!view) {
        return false;
    }
    source_ = sourceViewport;
    target_ = view->viewport();
    // The press goes first, at the original position, so the target measures the drag from there
    // and not from the current pointer.
    send(QEvent::MouseButtonPress, pressPosition, Qt::LeftButton, move.modifiers());
    this->move(move);
    return true;
}

void DragHandOff::move(const QMouseEvent& event)
{
    send(QEvent::MouseMove, event.position(), event.buttons(), event.modifiers());
}

void DragHandOff::end(const QMouseEvent& event)
{
    send(QEvent::MouseButtonRelease, event.position(), event.buttons(), event.modifiers());
    source_.clear();
    target_.clear();
}

void DragHandOff::cancel()
{
    if (isActive()) {
        send(QEvent::MouseButtonRelease, lastPosition_, Qt::NoButton, Qt::NoModifier);
    }
    source_.clear();
    target_.clear();
}

void DragHandOff::send(QEvent::Type type, const QPointF& sourcePosition, Qt::MouseButtons buttons,
                       Qt::KeyboardModifiers modifiers)
{
    if (!source_ || !target_) {
        return;
    }
    lastPosition_ = sourcePosition;
    // Positions arrive in source coordinates and travel through global ones. With the source at
    // global (100, 260) and the target at (100, 200), (5, 10) becomes (105, 270) and then (5, 70).
    const QPointF global = source_->mapToGlobal(sourcePosition);
    const QPointF local = target_->mapFromGlobal(global);
    const QPointF inWindow = target_->window()->mapFromGlobal(global);
    // Qt's move events name no button as their cause; the held ones are in `buttons`.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, inWindow, global, button, buttons, modifiers);
    QCoreApplication::sendEvent(target_, &event);
}

} // namespace ui
