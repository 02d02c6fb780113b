#pragma once

#include <QEvent>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

namespace ui {

class CollectionView;

// Passes on a drag that a scroll view cannot use, such as a sideways drag over a vertical list
// inside a pager, to the nearest enclosing collection view that scrolls that way. The source
// keeps the pointer; it hands every later move and the release on, and the enclosing view sees
// one whole drag that began where the press did.
class DragHandOff
{
public:
    // Starts handing on from the source's viewport: the press was at `pressPosition`, the pointer
    // is now where `move` says. False, and nothing started, when no enclosing view scrolls along
    // `orientation`.
    bool begin(QWidget* sourceViewport, const QPointF& pressPosition, const QMouseEvent& move,
               Qt::Orientation orientation);
    bool isActive() const { return !target_.isNull(); }
    void move(const QMouseEvent& event);
    void end(const QMouseEvent& event);
    // The source lost the pointer (a popup, the window hidden): the drag ends where it was last.
    void cancel();

    // The nearest collection view above `widget` whose content scrolls along `orientation`.
    static CollectionView* enclosingScrollView(QWidget* widget, Qt::Orientation orientation);

private:
    void send(QEvent::Type type, const QPointF& sourcePosition, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers);

    QPointer<QWidget> source_;
    QPointer<QWidget> target_;
    QPointF lastPosition_;
};

} // namespace ui
