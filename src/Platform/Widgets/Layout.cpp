/*
 * Turns requests about widgets into rule records and hands them to the layout node of the widget's
 * layout parent, which does the placing. The equal, at-least and edge-pinning helpers go through
 * make() to add(), which checks the views, stores one shared record with the node and returns a
 * handle to it. Nothing moves when a rule is made; the frame changes when the scheduled pass runs.
 */
#include "Platform/Widgets/Layout.h"

#include "Platform/Widgets/LayoutNode.h"

#include <QDebug>
#include <QWidget>

namespace ui {

namespace {

bool horizontal(LayoutAttribute attribute)
{
    return attribute == LayoutAttribute::left || attribute == LayoutAttribute::right
        || attribute == LayoutAttribute::centerX || attribute == LayoutAttribute::width;
}

bool isSize(LayoutAttribute attribute)
{
    return attribute == LayoutAttribute::width || attribute == LayoutAttribute::height;
}

// Whether `other` may be the second item of a rule placing a child of `parent`.
bool reachable(const QWidget* view, const QWidget* parent, const QWidget* other)
{
    // Siblings are compared by layout parent, so a hosted view still counts as a sibling of the
    // views it is constrained with.
    return other != view
        && (other == parent || LayoutNode::layoutParentOf(other) == parent || other->isAncestorOf(parent));
}

LayoutConstraint refuse(const char* why)
{
    qWarning().noquote() << QStringLiteral("Layout: constraint not made: ") + QString::fromLatin1(why);
    return {};
}

} // namespace

LayoutConstraint Layout::make(QWidget* view, LayoutAttribute attribute, Relation relation, QWidget* other,
                              LayoutAttribute otherAttribute, qreal constant)
{
    if (!other) {
        return refuse("a view is missing");
    }
    // Left may be tied to centerX, but not to top (other axis) nor to width (a size). The solver
    // reads the other view on the axis of the rule's own attribute and does not compare the two
    // attributes again.
    if (horizontal(attribute) != horizontal(otherAttribute) || isSize(attribute) != isSize(otherAttribute)) {
        return refuse("the attributes are on different axes or tie a size to a position");
    }
    return add(view, attribute, relation, other, otherAttribute, constant);
}

LayoutConstraint Layout::make(QWidget* view, LayoutAttribute attribute, Relation relation, qreal constant)
{
    return add(view, attribute, relation, nullptr, attribute, constant);
}

LayoutConstraint Layout::add(QWidget* view, LayoutAttribute attribute, Relation relation, QWidget* other,
                             LayoutAttribute otherAttribute, qreal constant)
{
    // For a hosted view this is the parent it had before it was hosted, so its rules go to the
    // same node before and after the move.
    QWidget* parent = view ? LayoutNode::layoutParentOf(view) : nullptr;
    if (!parent) {
        return refuse("the view is missing or has no parent");
    }
    if (other && !reachable(view, parent, other)) {
        return refuse("the other view is not the parent, a sibling or an ancestor of the parent");
    }
    auto data = std::make_shared<LayoutConstraint::Data>();
    data->view = view;
    data->attribute = attribute;
    data->relation = relation;
    data->other = other;
    // The pointer to the other view becomes null when that view is deleted. This flag keeps such a
    // rule apart from one that never had another view, so that it is dropped instead of being read
    // as a plain constant.
    data->hasOther = other != nullptr;
    data->otherAttribute = otherAttribute;
    data->constant = constant;
    data->active = true;
    data->container = parent;
    LayoutNode::ensure(parent)->addConstraint(data);
    return LayoutConstraint(std::move(data));
}

LayoutConstraint Layout::equal(QWidget* view, LayoutAttribute attribute, QWidget* other, LayoutAttribute otherAttribute,
                               qreal constant)
{
    return make(view, attribute, Relation::equal, other, otherAttribute, constant);
}

LayoutConstraint Layout::equal(QWidget* view, LayoutAttribute attribute, qreal constant)
{
    return make(view, attribute, Relation::equal, constant);
}

LayoutConstraint Layout::atLeast(QWidget* view, LayoutAttribute attribute, QWidget* other,
                                 LayoutAttribute otherAttribute, qreal constant)
{
    return make(view, attribute, Relation::atLeast, other, otherAttribute, constant);
}

LayoutConstraint Layout::atLeast(QWidget* view, LayoutAttribute attribute, qreal constant)
{
    return make(view, attribute, Relation::atLeast, constant);
}

std::vector<LayoutConstraint> Layout::pinEdges(QWidget* view, QWidget* other, const QMarginsF& insets)
{
    // A braced list is evaluated in order, so the rules are also stored in this order. With insets
    // of 8 in a parent 100 wide, left becomes 8 and right 92, which gives a width of 84.
    return {
        equal(view, LayoutAttribute::left, other, LayoutAttribute::left, insets.left()),
        equal(view, LayoutAttribute::top, other, LayoutAttribute::top, insets.top()),
        equal(view, LayoutAttribute::right, other, LayoutAttribute::right, -insets.right()),
        equal(view, LayoutAttribute::bottom, other, LayoutAttribute::bottom, -insets.bottom()),
    };
}

void Layout::removeConstraints(QWidget* view)
{
    if (!view) {
        return;
    }
    if (QWidget* parent = LayoutNode::layoutParentOf(view)) {
        // A parent without a node has no rules to remove, so none is created.
        if (LayoutNode* node = LayoutNode::find(parent)) {
            node->removeConstraintsOf(view);
        }
    }
}

void Layout::setNeedsLayout(QWidget* view)
{
    if (view) {
        LayoutNode::ensure(view)->setNeedsLayout();
    }
}

void Layout::layoutIfNeeded(QWidget* view)
{
    if (view) {
        LayoutNode::layoutIfNeeded(view);
    }
}

void Layout::setLayoutHook(QWidget* view, std::function<void()> hook)
{
    LayoutNode::ensure(view)->setLayoutHook(std::move(hook));
}

void Layout::setFirstLayoutHook(QWidget* view, std::function<void()> hook)
{
    LayoutNode::ensure(view)->setFirstLayoutHook(std::move(hook));
}

QRectF Layout::frame(const QWidget* view)
{
    return view ? LayoutNode::currentFrame(view) : QRectF();
}

void Layout::host(QWidget* view, QWidget* host)
{
    // Read before the move, because afterwards the Qt parent is the host; setHost() keeps this one
    // as the layout parent.
    QWidget* parent = view ? LayoutNode::layoutParentOf(view) : nullptr;
    if (!parent || !host || !(host == parent || host->isAncestorOf(parent))) {
        qWarning().noquote() << QStringLiteral("Layout: a view can be hosted only by an ancestor of its parent");
        return;
    }
    if (host == parent) {
        return;
    }
    LayoutNode::ensure(view)->setHost(parent, host);
}

} // namespace ui
