#pragma once

#include "Platform/Widgets/LayoutConstraint.h"

#include <QMarginsF>
#include <QRectF>

#include <functional>
#include <vector>

class QWidget;

namespace ui {

// The layout helper: places views by constraints, one axis at a time, without a general solver.
//
// A constraint ties one view's attribute to a constant or to an attribute of its parent, of a
// sibling or of an ancestor of its parent, plus a constant, as "equal" or "at least". A constant
// position is a coordinate in the parent. Both sides of a constraint are on the same axis, and a
// size is tied to a size only. The parent's layout pass places its constrained children:
//   - horizontally first, then vertically, where a view that wraps text (heightForWidth) asks its
//     height for its solved width;
//   - a view left open on an axis takes its own size there (sizeHint, or the height for its width;
//     a view without a size hint keeps its current size); held by one edge it grows away from it,
//     so a label held by its bottom grows upwards; with no position it stays where it is;
//   - "at least" widens an open size or moves an open position; otherwise it must already hold;
//   - constraints that cannot all hold are logged once per view, and the view keeps its own size
//     (placed by its first positional constraint).
// Hidden views keep their constraints and their frames. Frames are kept in floating point
// (frame()); widgets get them rounded, edge by edge, so that neighbours meet without gaps.
//
// Passes: a resize or the first show of a view, a change of its children's constraints (made,
// removed, a constant changed to another value), a child added or removed, a change of a
// child's own size, or setNeedsLayout() schedule one pass of that view, posted to the event loop
// and coalesced with every other scheduled pass. layoutIfNeeded() runs the scheduled passes of a
// view and its descendants at once. A pass places the view's children, lays out each child whose
// size changed, then runs the view's hooks: the first-pass hook once (for constraints that depend
// on the view's own size), then the layout hook. A hook that changes nothing schedules nothing; a
// hook that changes something gets one more pass.
class Layout
{
public:
    using Relation = LayoutConstraint::Relation;

    // An inactive constraint (and a warning) when the view has no parent or the attributes do
    // not fit: another axis, a size tied to a position, another view that is none of the above.
    static LayoutConstraint make(QWidget* view, LayoutAttribute attribute, Relation relation, QWidget* other,
                                 LayoutAttribute otherAttribute, qreal constant = 0);
    static LayoutConstraint make(QWidget* view, LayoutAttribute attribute, Relation relation, qreal constant);
    static LayoutConstraint equal(QWidget* view, LayoutAttribute attribute, QWidget* other,
                                  LayoutAttribute otherAttribute, qreal constant = 0);
    static LayoutConstraint equal(QWidget* view, LayoutAttribute attribute, qreal constant);
    static LayoutConstraint atLeast(QWidget* view, LayoutAttribute attribute, QWidget* other,
                                    LayoutAttribute otherAttribute, qreal constant = 0);
    static LayoutConstraint atLeast(QWidget* view, LayoutAttribute attribute, qreal constant);

    // The four edges of the view on those of another view: insets are added on the left and top
    // edges and subtracted on the right and bottom edges. In the order left, top, right, bottom.
    static std::vector<LayoutConstraint> pinEdges(QWidget* view, QWidget* other, const QMarginsF& insets = {});

    // Removes every constraint that places the view.
    static void removeConstraints(QWidget* view);

    static void setNeedsLayout(QWidget* view);
    static void layoutIfNeeded(QWidget* view);

    // Runs after every pass of the view, when its children are placed.
    static void setLayoutHook(QWidget* view, std::function<void()> hook);
    // Runs once, at the view's first pass, before the layout hook.
    static void setFirstLayoutHook(QWidget* view, std::function<void()> hook);

    // The view's frame in its parent's coordinates: the solved one while the widget still has its
    // rounded geometry, the widget's geometry otherwise.
    static QRectF frame(const QWidget* view);

    // Lets a view reach beyond its parent: the widget moves into the host (an ancestor of its
    // parent, such as the enclosing cell or the window's content) and is shown there, while its
    // constraints stay those of its parent and frame() stays in its parent's coordinates. It hides
    // and shows with its parent and is deleted with it.
    static void host(QWidget* view, QWidget* host);

private:
    static LayoutConstraint add(QWidget* view, LayoutAttribute attribute, Relation relation, QWidget* other,
                                LayoutAttribute otherAttribute, qreal constant);
};

} // namespace ui
