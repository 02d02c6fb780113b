/*
 * Runs the layout passes of widgets. A widget that takes part has one node, found through a shared
 * registry, which holds the rules for its children and its own last frame. A change marks the node
 * and puts it on a shared due list; a flush, posted to the event loop or asked for directly, takes
 * the due nodes parents first. A pass solves the children's spans horizontally and then
 * vertically, places them, runs the passes of children that became due, and ends with the hooks.
 * The event filter turns resizes, shows and child changes into new requests.
 */
#include "Platform/Widgets/LayoutNode.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QHash>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// What an attribute means along its axis, so that one solver serves both axes: left and top are
// both min. The values index the four slots of `fixed` in resolve(), so a new kind needs a larger
// array there.
enum class Kind { min, max, center, size };

constexpr qreal kTolerance = 1e-6;
// Passes that keep scheduling passes within one turn of the event loop are carried over to the
// next turn after this many rounds, so an unsettled hook cannot stall the event loop.
constexpr int kRoundsPerTurn = 16;

int axisOf(LayoutAttribute attribute)
{
    switch (attribute) {
    case LayoutAttribute::left:
    case LayoutAttribute::right:
    case LayoutAttribute::centerX:
    case LayoutAttribute::width: return 0;
    case LayoutAttribute::top:
    case LayoutAttribute::bottom:
    case LayoutAttribute::centerY:
    case LayoutAttribute::height: return 1;
    }
    return 0;
}

Kind kindOf(LayoutAttribute attribute)
{
    switch (attribute) {
    case LayoutAttribute::left:
    case LayoutAttribute::top: return Kind::min;
    case LayoutAttribute::right:
    case LayoutAttribute::bottom: return Kind::max;
    case LayoutAttribute::centerX:
    case LayoutAttribute::centerY: return Kind::center;
    case LayoutAttribute::width:
    case LayoutAttribute::height: return Kind::size;
    }
    return Kind::min;
}

QHash<const QWidget*, LayoutNode*>& registry()
{
    static QHash<const QWidget*, LayoutNode*> nodes;
    return nodes;
}

struct Scheduler {
    // Weak pointers, since a node can be deleted while it waits. An entry may also be out of date,
    // when a parent's pass has already laid the node out; flush() skips both.
    std::vector<QPointer<LayoutNode>> due;
    bool posted = false;
    bool warnedUnsettled = false;
};

Scheduler& scheduler()
{
    static Scheduler shared;
    return shared;
}

int depthOf(const QWidget* widget)
{
    int depth = 0;
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        ++depth;
    }
    return depth;
}

QRect rounded(const QRectF& frame)
{
    // The far edge is rounded, not the size. A frame from 10.4 with width 20.3 ends at 30.7 and
    // becomes 10 to 31, and a neighbour starting at 30.7 also starts at 31. Rounding the width to
    // 20 would leave a gap of one pixel.
    const int left = qRound(frame.left());
    const int top = qRound(frame.top());
    return QRect(left, top, qRound(frame.right()) - left, qRound(frame.bottom()) - top);
}

QString describe(const QWidget* widget)
{
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className())
        + (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

} // namespace

// One constrained child during a pass, with its rules and solved spans indexed 0 for horizontal
// and 1 for vertical. The rule pointers refer to records that constraints_ keeps alive.
struct LayoutNode::Item {
    QWidget* view = nullptr;
    std::array<std::vector<const ConstraintData*>, 2> rules;
    std::array<std::optional<Span>, 2> solved;
};

LayoutNode::LayoutNode(QWidget* widget)
    : widget_(widget)
{
    registry().insert(widget, this);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this] { delete this; });
}

LayoutNode::~LayoutNode()
{
    registry().remove(widget_);
}

LayoutNode* LayoutNode::find(const QWidget* widget)
{
    return registry().value(widget);
}

LayoutNode* LayoutNode::ensure(QWidget* widget)
{
    LayoutNode* node = find(widget);
    return node ? node : new LayoutNode(widget);
}

QWidget* LayoutNode::layoutParentOf(const QWidget* widget)
{
    const LayoutNode* node = find(widget);
    // A hosted view's Qt parent is the host, so the stored layout parent comes first; if that one
    // is gone, the Qt parent is used.
    return node && node->layoutParent_ ? node->layoutParent_.data() : widget->parentWidget();
}

QRectF LayoutNode::currentFrame(const QWidget* widget)
{
    const LayoutNode* node = find(widget);
    // The solved frame counts only while the widget still has the geometry last given to it. If
    // other code has moved or resized the widget, its integer geometry is used.
    if (node && node->hasFrame_ && widget->geometry() == node->geometry_) {
        return node->frame_;
    }
    return QRectF(widget->geometry());
}

void LayoutNode::addConstraint(std::shared_ptr<ConstraintData> constraint)
{
    constraints_.push_back(std::move(constraint));
    setNeedsLayout();
}

void LayoutNode::removeConstraintsOf(const QWidget* view)
{
    for (const auto& constraint : constraints_) {
        if (constraint->view == view && constraint->active) {
            constraint->active = false;
            setNeedsLayout();
        }
    }
}

void LayoutNode::setNeedsLayout()
{
    if (needsLayout_) {
        return;
    }
    needsLayout_ = true;
    scheduler().due.emplace_back(this);
    postFlush();
}

void LayoutNode::postFlush()
{
    Scheduler& s = scheduler();
    if (s.posted) {
        return;
    }
    s.posted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            scheduler().posted = false;
            flush(nullptr);
        },
        Qt::QueuedConnection);
}

void LayoutNode::layoutIfNeeded(QWidget* root)
{
    if (root) {
        // Qt tells a parent of a change of a child's own size (a label's new text) by a posted
        // request, and only while the parent is shown; it holds a hidden widget's resize back until
        // it shows. Hidden parents are checked here.
        if (LayoutNode* node = find(root); node && node->laidOut_ && node->passSize_ != root->size()) {
            node->setNeedsLayout();
        }
        if (LayoutNode* node = find(root); node && !root->isVisible()) {
            node->checkOwnSizes();
        }
        for (const QWidget* child : root->findChildren<QWidget*>()) {
            if (LayoutNode* node = find(child); node && !node->constraints_.empty() && !child->isVisible()) {
                node->checkOwnSizes();
            }
        }
    }
    flush(root);
}

void LayoutNode::flush(QWidget* root)
{
    Scheduler& s = scheduler();
    for (int round = 0; round < kRoundsPerTurn; ++round) {
        std::vector<QPointer<LayoutNode>> batch;
        std::vector<QPointer<LayoutNode>> later;
        for (const QPointer<LayoutNode>& node : s.due) {
            if (!node || !node->needsLayout_) {
                continue;
            }
            const bool inside = !root || root == node->widget_ || root->isAncestorOf(node->widget_);
            (inside ? batch : later).push_back(node);
        }
        // Split off before any pass runs, because passes add to s.due; what they add waits for the
        // next round. Nodes outside the root stay listed for the posted flush.
        s.due = std::move(later);
        if (batch.empty()) {
            return;
        }
        std::stable_sort(batch.begin(), batch.end(), [](const QPointer<LayoutNode>& a, const QPointer<LayoutNode>& b) {
            // Parents go first because their pass may resize children and lay them out at once.
            // The child's own entry is then skipped, instead of the child being solved twice, the
            // first time with an old size.
            return depthOf(a->widget_) < depthOf(b->widget_);
        });
        for (const QPointer<LayoutNode>& node : batch) {
            // A node laid out by its parent's pass in this round is no longer due.
            if (node && node->needsLayout_) {
                node->runPass();
            }
        }
    }
    // Still scheduling after many rounds: a hook changes its view on every pass.
    const bool pending = std::any_of(s.due.begin(), s.due.end(),
                                     [](const auto& node) { return node && node->needsLayout_; });
    if (pending && !s.warnedUnsettled) {
        s.warnedUnsettled = true;
        qWarning().noquote() << QStringLiteral("Layout: passes keep scheduling passes; a layout hook changes its "
                                               "view on every pass");
    }
    if (pending) {
        postFlush();
    }
}

void LayoutNode::runPass()
{
    // Cleared first, so that a change made by a hook during this pass schedules another one
    // instead of being lost.
    needsLayout_ = false;
    passSize_ = widget_->size();
    solve();
    QPointer<LayoutNode> self(this);
    if (!laidOut_) {
        laidOut_ = true;
        if (firstHook_) {
            // Called through a copy, because the hook may replace the stored function or delete
            // the widget, and with it this node, while it is running. The `self` pointer is
            // checked for the same reason before the second hook.
            const auto hook = firstHook_;
            hook();
        }
    }
    if (self && hook_) {
        const auto hook = hook_;
        hook();
    }
}

void LayoutNode::solve()
{
    // Rules of views that left this parent or were removed go; the rest keep their order.
    std::erase_if(constraints_, [this](const std::shared_ptr<ConstraintData>& c) {
        // The layout parent is compared, so a hosted view's rules stay with this node. A rule
        // whose other view was deleted goes as well, since its value can no longer be known.
        return !c->active || !c->view || (c->hasOther && !c->other) || layoutParentOf(c->view) != widget_;
    });
    if (constraints_.empty()) {
        return;
    }
    std::vector<Item> items;
    for (const auto& constraint : constraints_) {
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const Item& item) { return item.view == constraint->view; });
        if (it == items.end()) {
            items.push_back(Item { constraint->view, {}, {} });
            it = items.end() - 1;
        }
        it->rules[axisOf(constraint->attribute)].push_back(constraint.get());
    }
    // Widths must be final before heights: resolve() asks a wrapping view for its height at its
    // solved width.
    for (int axis = 0; axis < 2; ++axis) {
        // Each view is solved once every view it refers to is; views left over refer to each other
        // in a cycle and are solved with what is known.
        bool progress = true;
        // Each sweep solves the views whose sources are known. If B is listed before A but tied to
        // A, the first sweep solves A and the second B. The loop ends with a sweep that solves
        // nothing.
        while (progress) {
            progress = false;
            for (Item& item : items) {
                if (item.solved[axis]) {
                    continue;
                }
                const bool ready = std::none_of(item.rules[axis].begin(), item.rules[axis].end(),
                                                [&](const ConstraintData* rule) {
                                                    bool pending = false;
                                                    sourceSpan(*rule, axis, items, pending);
                                                    return pending;
                                                });
                if (ready) {
                    resolve(item, axis, items);
                    progress = true;
                }
            }
        }
        for (Item& item : items) {
            if (!item.solved[axis]) {
                LayoutNode::ensure(item.view)->logBroken(axis);
                // Rules that still point at an unsolved view give no source and are skipped. Once
                // the first view of a cycle is solved, the next ones can use its span.
                resolve(item, axis, items);
            }
        }
    }
    for (Item& item : items) {
        place(item);
    }
    // Children whose size changed lay out their own children now, in this pass.
    for (const Item& item : items) {
        LayoutNode* child = find(item.view);
        if (child && child->needsLayout_) {
            child->runPass();
        }
    }
}

std::optional<LayoutNode::Span> LayoutNode::sourceSpan(const ConstraintData& constraint, int axis,
                                                       const std::vector<Item>& items, bool& pending) const
{
    pending = false;
    const QWidget* other = constraint.other;
    if (!constraint.hasOther) {
        return Span {};
    }
    if (!other) {
        return std::nullopt;
    }
    if (other == widget_) {
        const QSizeF size = currentFrame(widget_).size();
        return Span { 0, axis == 0 ? size.width() : size.height() };
    }
    if (layoutParentOf(other) == widget_) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.view == other; });
        if (it != items.end() && !it->rules[axis].empty()) {
            if (!it->solved[axis]) {
                pending = true;
                return std::nullopt;
            }
            return it->solved[axis];
        }
        if (it != items.end() && it->solved[axis]) {
            return it->solved[axis];
        }
        const QRectF frame = currentFrame(other);
        return axis == 0 ? Span { frame.x(), frame.width() } : Span { frame.y(), frame.height() };
    }
    if (other->isAncestorOf(widget_)) {
        // An ancestor's edges in this view's coordinates.
        qreal offset = 0;
        for (const QWidget* w = widget_; w && w != other; w = layoutParentOf(w)) {
            const QRectF frame = currentFrame(w);
            offset += axis == 0 ? frame.x() : frame.y();
        }
        const QSizeF size = currentFrame(other).size();
        // With this view at 20 in its parent and the parent at 30 in the ancestor, the offset is
        // 50. An ancestor 400 wide then spans -50 to 350 in this view's coordinates.
        return Span { -offset, axis == 0 ? size.width() : size.height() };
    }
    return std::nullopt;
}

void LayoutNode::resolve(Item& item, int axis, const std::vector<Item>& items)
{
    QWidget* view = item.view;
    LayoutNode* node = ensure(view);
    const QRectF current = currentFrame(view);
    const Span currentSpan = axis == 0 ? Span { current.x(), current.width() } : Span { current.y(), current.height() };

    const auto ownSize = [&] {
        if (axis == 0) {
            const int hint = view->sizeHint().width();
            return hint >= 0 ? qreal(hint) : currentSpan.size;
        }
        const Span horizontal = item.solved[0].value_or(Span { current.x(), current.width() });
        // Rounded edge by edge as in rounded(), so the height is asked for the width the widget
        // will really get: 10.4 plus 20.3 gives 31 - 10 = 21, not 20.
        const int width = qRound(horizontal.min + horizontal.size) - qRound(horizontal.min);
        if (view->hasHeightForWidth()) {
            const int height = view->heightForWidth(width);
            if (height >= 0) {
                return qreal(height);
            }
        }
        const int hint = view->sizeHint().height();
        return hint >= 0 ? qreal(hint) : currentSpan.size;
    };
    const auto valueOf = [](const Span& span, Kind kind) {
        switch (kind) {
        case Kind::min: return span.min;
        case Kind::max: return span.min + span.size;
        case Kind::center: return span.min + span.size / 2;
        case Kind::size: return span.size;
        }
        return span.min;
    };
    const auto minFor = [](Kind anchor, qreal value, qreal size) {
        switch (anchor) {
        case Kind::max: return value - size;
        case Kind::center: return value - size / 2;
        case Kind::min:
        case Kind::size: break;
        }
        return value;
    };

    bool broken = false;
    std::array<std::optional<qreal>, 4> fixed;
    std::optional<Kind> firstPosition;
    std::optional<qreal> firstPositionValue;
    for (const ConstraintData* rule : item.rules[axis]) {
        if (rule->relation != LayoutConstraint::Relation::equal) {
            continue;
        }
        bool pending = false;
        const std::optional<Span> source = sourceSpan(*rule, axis, items, pending);
        if (!source) {
            continue;
        }
        const Kind kind = kindOf(rule->attribute);
        const qreal value = (rule->hasOther ? valueOf(*source, kindOf(rule->otherAttribute)) : 0) + rule->constant;
        auto& slot = fixed[std::size_t(kind)];
        // Left at 10 and left at 12 cannot both hold. The later value takes the slot, but the
        // broken case below goes back to the first position.
        if (slot && std::abs(*slot - value) > kTolerance) {
            broken = true;
        }
        slot = value;
        if (kind != Kind::size && !firstPosition) {
            firstPosition = kind;
            firstPositionValue = value;
        }
    }

    const auto& minEdge = fixed[std::size_t(Kind::min)];
    const auto& maxEdge = fixed[std::size_t(Kind::max)];
    const auto& center = fixed[std::size_t(Kind::center)];
    const auto& size = fixed[std::size_t(Kind::size)];
    Span span;
    bool sizeOpen = false;
    bool positionOpen = false;
    Kind anchor = Kind::min;
    // A given size comes first, then two positions: left 10 with right 90, left 10 with centre 50,
    // or right 90 with centre 50 all give 80. With fewer, the view's own size is used and stays
    // open to the at-least rules.
    if (size) {
        span.size = *size;
    } else if (minEdge && maxEdge) {
        span.size = *maxEdge - *minEdge;
    } else if (minEdge && center) {
        span.size = 2 * (*center - *minEdge);
    } else if (maxEdge && center) {
        span.size = 2 * (*maxEdge - *center);
    } else {
        sizeOpen = true;
        span.size = ownSize();
    }
    // The anchor is the point that stays put when the size grows. Right at 90 with an own width of
    // 30 puts left at 60, and extra width then extends to the left.
    if (minEdge) {
        anchor = Kind::min;
        span.min = *minEdge;
    } else if (maxEdge) {
        anchor = Kind::max;
        span.min = *maxEdge - span.size;
    } else if (center) {
        anchor = Kind::center;
        span.min = *center - span.size / 2;
    } else {
        positionOpen = true;
        span.min = currentSpan.min;
    }
    // Every rule that did not fix the frame must agree with it.
    for (Kind kind : { Kind::min, Kind::max, Kind::center, Kind::size }) {
        // Left 10, right 90 and width 70 give a frame from 10 to 80, so the right rule fails. The
        // check comes before a negative size is raised to zero: in a parent of zero width, left 8
        // and right -8 give -16, which agrees with both rules and is not reported.
        const auto& value = fixed[std::size_t(kind)];
        if (value && std::abs(valueOf(span, kind) - *value) > kTolerance) {
            broken = true;
        }
    }
    // Edges that cross (a parent not yet sized) give an empty frame at the first edge.
    span.size = std::max<qreal>(span.size, 0);

    const auto atLeastHolds = [&](const ConstraintData* rule, qreal& missing) {
        bool pending = false;
        const std::optional<Span> source = sourceSpan(*rule, axis, items, pending);
        if (!source) {
            return true;
        }
        const qreal required = (rule->hasOther ? valueOf(*source, kindOf(rule->otherAttribute)) : 0) + rule->constant;
        missing = required - valueOf(span, kindOf(rule->attribute));
        return missing <= kTolerance;
    };
    for (const ConstraintData* rule : item.rules[axis]) {
        qreal missing = 0;
        if (rule->relation != LayoutConstraint::Relation::atLeast || atLeastHolds(rule, missing)) {
            continue;
        }
        const Kind kind = kindOf(rule->attribute);
        if (kind == Kind::size && sizeOpen) {
            // Taken before the size changes. Centred at 50 with width 30 and at least 50 required,
            // 20 is missing: the width becomes 50 and left moves from 35 to 25, so the centre
            // stays.
            const qreal anchorValue = valueOf(span, anchor);
            span.size += missing;
            span.min = positionOpen ? span.min : minFor(anchor, anchorValue, span.size);
        } else if (kind != Kind::size && positionOpen) {
            span.min += missing;
        } else if (sizeOpen && anchor == Kind::min && kind == Kind::max) {
            span.size += missing;
        } else if (sizeOpen && anchor == Kind::min && kind == Kind::center) {
            // Growing from a fixed left edge moves the centre by half the growth. Left 0, width 40
            // and a centre of at least 30 miss 10, so the width grows by 20 to 60.
            span.size += 2 * missing;
        } else if (sizeOpen && anchor == Kind::max && kind == Kind::min && span.size >= missing) {
            // The right edge is fixed, so the open size shrinks. Right 90 and own width 80 put
            // left at 10; a left of at least 20 leaves a width of 70.
            span.min += missing;
            span.size -= missing;
        } else {
            broken = true;
        }
    }
    // Checked again because an adjustment for a later rule can undo an earlier one, as when a
    // width of at least 80 is then shrunk to 70 by a rule on the left edge.
    for (const ConstraintData* rule : item.rules[axis]) {
        qreal missing = 0;
        if (rule->relation == LayoutConstraint::Relation::atLeast && !atLeastHolds(rule, missing)) {
            broken = true;
        }
    }

    node->ownSizeUsed_[std::size_t(axis)].reset();
    if (broken) {
        node->logBroken(axis);
        span.size = ownSize();
        // The fallback keeps the first equal position rule, in the order the rules were made; with
        // none the view stays where it is.
        span.min = firstPosition ? minFor(*firstPosition, *firstPositionValue, span.size) : currentSpan.min;
        node->ownSizeUsed_[std::size_t(axis)] = span.size;
    } else if (sizeOpen) {
        // The own size is stored, not the span, which at-least rules may have changed; otherwise
        // checkOwnSizes() would find a difference each time and schedule a pass.
        node->ownSizeUsed_[std::size_t(axis)] = ownSize();
    }
    item.solved[axis] = span;
}

void LayoutNode::place(Item& item)
{
    LayoutNode* node = ensure(item.view);
    const Span horizontal = *item.solved[0];
    const Span vertical = *item.solved[1];
    const QRectF frame(horizontal.min, vertical.min, horizontal.size, vertical.size);
    // The unrounded size is compared too: a change from 20.3 to 20.4 can leave the widget's size
    // alone and send no resize event, but the children are solved from the unrounded size.
    const bool resized = !node->hasFrame_ || node->frame_.size() != frame.size()
        || item.view->size() != rounded(frame).size();
    node->frame_ = frame;
    node->hasFrame_ = true;
    node->placeInHost();
    if (resized && (!node->constraints_.empty() || node->hook_ || node->firstHook_)) {
        // Asked for directly, since a hidden widget's resize event comes only when it is shown.
        // solve() runs this pass right after placing the children.
        node->setNeedsLayout();
    }
}

void LayoutNode::placeInHost()
{
    QRect geometry = rounded(frame_);
    if (host_ && layoutParent_) {
        // The frame is in the layout parent's coordinates and the widget lives in the host: 5
        // inside a parent at 100 becomes 105. frame_ itself is not changed.
        geometry.translate(layoutParent_->mapTo(host_, QPoint(0, 0)));
    }
    // Stored before setGeometry(), because the events it sends can lead to currentFrame(), which
    // compares against it.
    geometry_ = geometry;
    if (widget_->geometry() != geometry) {
        widget_->setGeometry(geometry);
    }
}

void LayoutNode::logBroken(int axis)
{
    if (loggedBroken_) {
        return;
    }
    loggedBroken_ = true;
    qWarning().noquote() << QStringLiteral("Layout: the %1 constraints of %2 cannot all hold; it keeps its own size")
                                .arg(axis == 0 ? QStringLiteral("horizontal") : QStringLiteral("vertical"),
                                     describe(widget_));
}

void LayoutNode::checkOwnSizes()
{
    // After a child's own size may have changed: a pass only when a size the last pass used differs.
    for (const auto& constraint : constraints_) {
        const QWidget* view = constraint->view;
        const LayoutNode* child = view ? find(view) : nullptr;
        if (!child || !constraint->active) {
            continue;
        }
        const QSize hint = view->sizeHint();
        const auto& width = child->ownSizeUsed_[0];
        const auto& height = child->ownSizeUsed_[1];
        if (width && hint.width() >= 0 && std::abs(*width - hint.width()) > kTolerance) {
            setNeedsLayout();
            return;
        }
        if (height) {
            const int own = view->hasHeightForWidth() ? view->heightForWidth(view->width()) : hint.height();
            if (own >= 0 && std::abs(*height - own) > kTolerance) {
                setNeedsLayout();
                return;
            }
        }
    }
}

void LayoutNode::setHost(QWidget* layoutParent, QWidget* host)
{
    layoutParent_ = layoutParent;
    host_ = host;
    // The layout parent and each widget between it and the host are watched, since a move of one
    // of them can shift the view's place in the host.
    for (QWidget* w = layoutParent; w && w != host; w = w->parentWidget()) {
        w->installEventFilter(this);
    }
    // Read before setParent(), which hides the widget; a hide by the owner must be told apart from
    // that one.
    const bool hidden = widget_->isHidden();
    // Shown only while its layout parent shows in the host (a row's closed part hides it).
    hiddenByParent_ = !hidden && !layoutParent->isVisibleTo(host);
    widget_->setParent(host);
    widget_->setVisible(!hidden && !hiddenByParent_);
    // It goes with its layout parent, as it would as its child.
    connect(layoutParent, &QObject::destroyed, widget_, [view = widget_] {
        view->hide();
        view->deleteLater();
    });
    widget_->raise();
    if (hasFrame_) {
        placeInHost();
    }
    if (LayoutNode* parentNode = find(layoutParent)) {
        parentNode->setNeedsLayout();
    }
}

bool LayoutNode::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_) {
        // A widget between a hosted view's layout parent and its host moved, or the layout parent
        // was hidden or shown (by itself or an ancestor): the hosted view follows.
        if (event->type() == QEvent::Move && hasFrame_) {
            placeInHost();
        } else if (watched == layoutParent_ && event->type() == QEvent::Hide && !widget_->isHidden()) {
            // Noted only for a view that was not hidden already, so that the Show branch does not
            // bring back one its owner hid.
            hiddenByParent_ = true;
            widget_->hide();
        } else if (watched == layoutParent_ && event->type() == QEvent::Show && hiddenByParent_) {
            hiddenByParent_ = false;
            widget_->show();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Resize: setNeedsLayout(); break;
    case QEvent::Show:
        if (host_ && layoutParent_ && !layoutParent_->isVisibleTo(host_)) {
            // Shown (by its owner, or with the host) while its layout parent is hidden: it waits
            // for the parent, as a child would, and draws nothing where the parent is not.
            hiddenByParent_ = true;
            widget_->hide();
            return false;
        }
        // Own sizes of children that changed while this view was hidden went unannounced.
        if (!laidOut_) {
            setNeedsLayout();
        } else {
            checkOwnSizes();
        }
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        // Only the widget flag is asked: Qt sends these events while the child may be partly built
        // or destroyed.
        if (static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            setNeedsLayout();
        }
        break;
    case QEvent::LayoutRequest: checkOwnSizes(); break;
    default: break;
    }
    return false;
}

} // namespace ui
