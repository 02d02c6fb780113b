/*
 * Lays out sections of items as frames in content coordinates and keeps widgets on screen only for
 * the frames that cross the viewport. computeLayout turns the data source's counts and the sizes
 * from the layout or delegate into frames; applyOffset then stores the scroll offset and has
 * layoutCells bind, place and recycle widgets. Drags, the wheel, the scroll bars, animations,
 * resizes and reloads all lead to applyOffset, so offset and widgets change together. Code that
 * changes counts or sizes must run computeLayout before applyOffset, because the offset limits and
 * the visible set both come from the stored frames.
 */
#include "Platform/Widgets/CollectionView.h"

#include "Platform/Widgets/CollectionViewCell.h"
#include "Platform/Widgets/CollectionViewDataSource.h"
#include "Platform/Widgets/CollectionViewDelegate.h"
#include "Platform/Widgets/StorageUpdate.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// A press becomes a drag once the pointer is more than this far from it on either axis; at exactly
// 8 it can still end as a tap.
constexpr qreal kDragThreshold = 8;
constexpr int kAnimationMilliseconds = 250;
// Past its ends the content follows a bouncing drag at this fraction of the pointer.
constexpr qreal kRubberBand = 0.5;
// A paging drag longer than this fraction of a page turns the page.
constexpr qreal kPageTurnFraction = 0.2;

// Rounds to the nearest whole pixel. Callers round both edges of a frame and subtract, instead of
// rounding its width, so neighbours with a common edge leave no gap: 10.4 to 20.6 and 20.6 to 31
// become 10 to 21 and 21 to 31.
int pixel(qreal value)
{
    return int(std::lround(value));
}
} // namespace

CollectionView::CollectionView(const CollectionViewFlowLayout& layout, QWidget* parent)
    : QAbstractScrollArea(parent)
    , layout_(layout)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    setBackgroundColor(Qt::white);
    setShowsScrollIndicators(false);
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(kAnimationMilliseconds);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    // Each animation step takes the same path as a drag, so cells are recycled and the delegate
    // hears of the scroll on the way, not just at the end.
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyOffset(value.toPointF(), true); });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        if (!delegate_) {
            return;
        }
        // Set by animateTo before the start; it picks which of the two end callbacks the delegate
        // gets.
        if (animationEndsDeceleration_) {
            delegate_->didEndDecelerating(*this);
        } else {
            delegate_->didEndScrollingAnimation(*this);
        }
    });
    for (QScrollBar* bar : { horizontalScrollBar(), verticalScrollBar() }) {
        // Handles bars moved by the user. updateScrollBars raises the flag while it writes to
        // them; without it, an offset of 10.4 would set the bar to 10, come back here and be
        // replaced by 10.
        connect(bar, &QScrollBar::valueChanged, this, [this](int) {
            if (!syncingScrollBars_) {
                applyOffset(QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()), true);
            }
        });
    }
}

CollectionView::~CollectionView() = default;

void CollectionView::setBackgroundColor(const QColor& color)
{
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, color);
    viewport()->setPalette(palette);
}

void CollectionView::setShowsScrollIndicators(bool shows)
{
    const Qt::ScrollBarPolicy policy = shows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void CollectionView::setLayout(const CollectionViewFlowLayout& layout)
{
    layout_ = layout;
    computeLayout();
    applyOffset(offset_, false);
}

bool CollectionView::horizontal() const
{
    return layout_.scrollDirection == CollectionViewFlowLayout::ScrollDirection::horizontal;
}

bool CollectionView::isDecelerating() const
{
    return animation_->state() == QAbstractAnimation::Running;
}

// ---- reuse ----

void CollectionView::registerCell(const QString& identifier, std::function<CollectionViewCell*()> factory)
{
    cells_.registerFactory(identifier, std::move(factory));
}

CollectionViewCell* CollectionView::dequeueReusableCell(const QString& identifier)
{
    return cells_.dequeue(identifier, viewport());
}

void CollectionView::registerHeader(const QString& identifier, std::function<CollectionReusableView*()> factory)
{
    headers_.registerFactory(identifier, std::move(factory));
}

CollectionReusableView* CollectionView::dequeueReusableHeader(const QString& identifier)
{
    return headers_.dequeue(identifier, viewport());
}

// Counts the cells that are direct children of the viewport whether they show or not, so pooled
// cells that stay there are included, unlike in visibleCells().
int CollectionView::cellWidgetCount() const
{
    return int(viewport()->findChildren<CollectionViewCell*>(Qt::FindDirectChildrenOnly).size());
}

// ---- layout ----

void CollectionView::reloadData()
{
    // The views on screen are bound again where they are when their places still show views of
    // their kind (see recycleShown); the others are hidden once the layout is done.
    cells_.recycleShown(cells_.visibleKeys());
    headers_.recycleShown(headers_.visibleKeys());
    computeLayout();
    // The selection is an index, not an item: it survives as long as that index exists, whichever
    // item is there now.
    if (selected_
        && (selected_->section >= numberOfSections() || selected_->row >= numberOfItems(selected_->section))) {
        selected_.reset();
    }
    // The content may have become shorter than the current offset allows for.
    applyOffset(clampedOffset(offset_), false);
    cells_.hideRecycledShown();
    headers_.hideRecycledShown();
}

// Compares the data source's live counts with those of the last computeLayout. Without a data
// source the answer is false, which sends the partial reloads to reloadData().
bool CollectionView::countsAgree()
{
    if (!dataSource_ || dataSource_->numberOfSections(*this) != numberOfSections()) {
        return false;
    }
    for (int section = 0; section < numberOfSections(); ++section) {
        if (dataSource_->numberOfItems(*this, section) != numberOfItems(section)) {
            return false;
        }
    }
    return true;
}

void CollectionView::reloadItems(const std::vector<IndexPath>& indexPaths)
{
    if (!countsAgree()) {
        reloadData();
        return;
    }
    // Each cell on screen is bound again where it is (see recycleShown).
    cells_.recycleShown(indexPaths);
    // The counts are unchanged, but the delegate may now give other sizes, and a new size can
    // shift the items after it.
    computeLayout();
    applyOffset(clampedOffset(offset_), false);
    cells_.hideRecycledShown();
}

void CollectionView::moveItem(const IndexPath& from, const IndexPath& to)
{
    // An unknown source section counts as having no items, so it fails the row check. The upper
    // bound of to.row is left for later, since it depends on the count after the move.
    const bool known = from.row >= 0 && from.row < numberOfItems(from.section) && to.section >= 0
        && to.section < numberOfSections() && to.row >= 0;
    // Built from the old frames, so it has to come before computeLayout replaces them. With 3 and
    // 2 items, a move from section 0 to section 1 expects 2 and 3; within one section the two
    // corrections cancel out.
    std::vector<int> expected;
    for (int section = 0; section < numberOfSections(); ++section) {
        expected.push_back(numberOfItems(section) - (section == from.section) + (section == to.section));
    }
    if (!known || !dataSource_) {
        reloadData();
        return;
    }
    computeLayout();
    std::vector<int> counts;
    for (int section = 0; section < numberOfSections(); ++section) {
        counts.push_back(numberOfItems(section));
    }
    // The data source changed in some other way than by this one move, so the old cells cannot be
    // matched to new indexes.
    if (counts != expected || to.row >= numberOfItems(to.section)) {
        reloadData();
        return;
    }
    // Every other item keeps its cell under its new index.
    const auto follow = [&from, &to](const IndexPath& path) { return indexPathAfterMove(path, from, to); };
    // Must come before applyOffset: layoutCells looks cells up by index path, and under the old
    // keys it would place them in other items' frames.
    cells_.rekey(follow);
    if (selected_) {
        selected_ = follow(*selected_);
    }
    applyOffset(clampedOffset(offset_), false);
}

void CollectionView::reloadHeaders(const std::vector<int>& sections)
{
    if (!countsAgree()) {
        reloadData();
        return;
    }
    headers_.recycleShown(sections);
    // A header of a new size moves everything after it, so the cells are placed again as well;
    // those that stay visible keep their binding.
    computeLayout();
    applyOffset(clampedOffset(offset_), false);
    headers_.hideRecycledShown();
}

// Gives 0 for a section out of range, which lets callers test a row against it without checking
// the section first.
int CollectionView::numberOfItems(int section) const
{
    if (section < 0 || section >= numberOfSections()) {
        return 0;
    }
    return int(frames_[std::size_t(section)].size());
}

// Walks the sections once with a running position, `along`: header, leading inset, lines of items,
// trailing inset. Each section, even an empty one, adds one entry to frames_, headerFrames_ and
// sectionSpans_, so a section number indexes all three. The frames do not depend on the scroll
// offset but do depend on the viewport's size, which is why a resize runs this again. Without a
// data source there are no sections.
void CollectionView::computeLayout()
{
    frames_.clear();
    headerFrames_.clear();
    sectionSpans_.clear();
    const QSizeF bounds = viewport()->size();
    // Along: the scroll direction; across: the direction in which a line fills up.
    const qreal acrossExtent = horizontal() ? bounds.height() : bounds.width();
    const QMarginsF inset = layout_.sectionInset;
    const qreal acrossStart = horizontal() ? inset.top() : inset.left();
    const qreal acrossEnd = acrossExtent - (horizontal() ? inset.bottom() : inset.right());
    qreal along = 0;
    qreal widest = 0;
    const int sections = dataSource_ ? std::max(0, dataSource_->numberOfSections(*this)) : 0;
    for (int section = 0; section < sections; ++section) {
        std::vector<QRectF> frames;
        const int items = std::max(0, dataSource_->numberOfItems(*this, section));
        frames.reserve(std::size_t(items));
        const qreal sectionStart = along;
        QSizeF headerSize = layout_.headerReferenceSize;
        if (delegate_) {
            // A size from the delegate wins over the layout's; an empty optional keeps the
            // layout's.
            if (const auto own = delegate_->referenceSizeForHeader(*this, section)) {
                headerSize = *own;
            }
        }
        // A header spans the view across the scroll direction.
        const QRectF header = horizontal() ? QRectF(along, 0, std::max<qreal>(0, headerSize.width()), acrossExtent)
                                           : QRectF(0, along, acrossExtent, std::max<qreal>(0, headerSize.height()));
        // A header without area is stored as a null rectangle: it adds nothing to `along`, and
        // layoutHeaders skips it.
        headerFrames_.push_back(header.isEmpty() ? QRectF() : header);
        along += horizontal() ? headerFrames_.back().width() : headerFrames_.back().height();
        along += horizontal() ? inset.left() : inset.top();
        qreal across = acrossStart;
        qreal lineThickness = 0;
        bool lineEmpty = true;
        for (int item = 0; item < items; ++item) {
            QSizeF size = layout_.itemSize;
            if (delegate_) {
                if (const auto own = delegate_->sizeForItem(*this, IndexPath { section, item })) {
                    size = *own;
                }
            }
            qreal itemAcross = horizontal() ? size.height() : size.width();
            const qreal itemAlong = horizontal() ? size.width() : size.height();
            const int place = layout_.itemsPerLine > 0 ? item % layout_.itemsPerLine : 0;
            if (layout_.itemsPerLine > 0) {
                // In a line with a fixed number of items, the item's own size across the line is
                // ignored and the line is shared out instead.
                itemAcross = sharedItemEnd(place, acrossStart, acrossEnd)
                    - sharedItemStart(place, acrossStart, acrossEnd);
            }
            // With itemsPerLine the index alone decides the break. Otherwise an item wraps when it
            // would end past the line: in a line of 320 with items of 100 and spacing 10, the
            // third ends at exactly 320 and stays, and the fourth would end at 430 and wraps. The
            // small tolerance keeps a floating-point error from wrapping an item that fits
            // exactly.
            const bool lineFull = layout_.itemsPerLine > 0 ? place == 0 : across + itemAcross > acrossEnd + 0.001;
            // The first item of a line is placed even when it is too long for it; breaking there
            // would only put an empty line before it.
            if (!lineEmpty && lineFull) {
                along += lineThickness + layout_.minimumLineSpacing;
                across = acrossStart;
                lineThickness = 0;
                lineEmpty = true;
            }
            if (layout_.itemsPerLine > 0) {
                across = sharedItemStart(place, acrossStart, acrossEnd);
            }
            frames.push_back(horizontal() ? QRectF(along, across, itemAlong, itemAcross)
                                          : QRectF(across, along, itemAcross, itemAlong));
            widest = std::max(widest, across + itemAcross);
            across += itemAcross + layout_.minimumInteritemSpacing;
            // A line is as thick as its thickest item; thinner ones sit at its leading edge.
            lineThickness = std::max(lineThickness, itemAlong);
            lineEmpty = false;
        }
        // No later item closes the last line, so its thickness is added here. It is 0 in a section
        // without items, which leaves just the insets.
        along += lineThickness + (horizontal() ? inset.right() : inset.bottom());
        frames_.push_back(std::move(frames));
        // The span covers the header and both insets; a pinned header may travel within it.
        sectionSpans_.emplace_back(sectionStart, along);
    }
    // Normally the viewport's own extent, so nothing scrolls across. An oversized item widens it:
    // 400 wide after a left inset of 10, with a right inset of 10, gives 420, which a viewport of
    // 320 can scroll by 100.
    const qreal acrossSize = std::max(widest + (horizontal() ? inset.bottom() : inset.right()), acrossExtent);
    contentSize_ = horizontal() ? QSizeF(along, acrossSize) : QSizeF(acrossSize, along);
}

qreal CollectionView::sharedItemStart(int place, qreal lineStart, qreal lineEnd) const
{
    // Whole points from the line's start: the rounding error never adds up along the line.
    const int count = layout_.itemsPerLine;
    const qreal spacing = layout_.minimumInteritemSpacing;
    // Three items in a line from 0 to 100 with spacing 1 share 98. They start at 0, 1 + 33 = 34
    // and 2 + 65 = 67, and sharedItemEnd puts their ends at 33, 66 and 100, so the widths are 33,
    // 32 and 33 and the line is filled exactly.
    const qreal shared = std::max<qreal>(0, lineEnd - lineStart - spacing * (count - 1));
    return lineStart + place * spacing + std::round(shared * place / count);
}

qreal CollectionView::sharedItemEnd(int place, qreal lineStart, qreal lineEnd) const
{
    // The last item takes the line's end itself. When the spacing alone is longer than the line,
    // its start lies past that end, and the maximum makes its width 0 instead of negative.
    if (place + 1 >= layout_.itemsPerLine) {
        return std::max(lineEnd, sharedItemStart(place, lineStart, lineEnd));
    }
    return sharedItemStart(place + 1, lineStart, lineEnd) - layout_.minimumInteritemSpacing;
}

// The largest offset on each axis, 0 where the content fits. It is never negative, which
// std::clamp in clampedOffset relies on.
QPointF CollectionView::maxOffset() const
{
    return QPointF(std::max<qreal>(0, contentSize_.width() - viewport()->width()),
                   std::max<qreal>(0, contentSize_.height() - viewport()->height()));
}

QPointF CollectionView::clampedOffset(const QPointF& offset) const
{
    const QPointF limit = maxOffset();
    return QPointF(std::clamp(offset.x(), 0.0, limit.x()), std::clamp(offset.y(), 0.0, limit.y()));
}

QRectF CollectionView::frameForItem(const IndexPath& indexPath) const
{
    if (indexPath.row < 0 || indexPath.row >= numberOfItems(indexPath.section)) {
        return {};
    }
    return frames_[std::size_t(indexPath.section)][std::size_t(indexPath.row)];
}

QRectF CollectionView::frameForHeader(int section) const
{
    return section >= 0 && section < int(headerFrames_.size()) ? headerFrames_[std::size_t(section)] : QRectF();
}

CollectionReusableView* CollectionView::headerView(int section) const
{
    return headers_.visible(section);
}

// Searches the frames in order, in content coordinates, so items without a widget are found too. A
// point in the spacing or an inset gives nothing. Headers are not considered; the mouse release
// checks them before it asks here.
std::optional<IndexPath> CollectionView::indexPathForItem(const QPointF& viewportPoint) const
{
    const QPointF point = viewportPoint + offset_;
    for (std::size_t s = 0; s < frames_.size(); ++s) {
        for (std::size_t i = 0; i < frames_[s].size(); ++i) {
            if (frames_[s][i].contains(point)) {
                return IndexPath { int(s), int(i) };
            }
        }
    }
    return std::nullopt;
}

CollectionViewCell* CollectionView::cellForItem(const IndexPath& indexPath) const
{
    return cells_.visible(indexPath);
}

std::vector<CollectionViewCell*> CollectionView::visibleCells() const
{
    return cells_.visibleViews();
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const
{
    return cells_.visibleKeys();
}

void CollectionView::layoutCells()
{
    // Asking the data source for a cell runs its code, which may scroll this view and lead back
    // here. The nested call returns at once, so the pass under way is not disturbed.
    if (inLayout_) {
        return;
    }
    inLayout_ = true;
    const QRectF visibleRect(offset_, QSizeF(viewport()->size()));
    std::vector<IndexPath> visible;
    for (std::size_t s = 0; s < frames_.size(); ++s) {
        for (std::size_t i = 0; i < frames_[s].size(); ++i) {
            const QRectF& frame = frames_[s][i];
            // Rectangles that merely touch do not intersect, so an item starting right at the
            // viewport's edge gets no widget yet. A frame with a negative size could intersect,
            // hence the second test.
            if (frame.intersects(visibleRect) && !frame.isEmpty()) {
                visible.push_back(IndexPath { int(s), int(i) });
            }
        }
    }
    // `visible` was filled in section and row order, as the binary search requires. Cells that
    // left are recycled before new ones are requested, so that this same pass can use them again.
    cells_.recycleUnless(
        [&visible](const IndexPath& path) { return std::binary_search(visible.begin(), visible.end(), path); });
    std::vector<IndexPath> created;
    for (const IndexPath& path : visible) {
        CollectionViewCell* cell = cellForItem(path);
        if (!cell) {
            cell = dataSource_ ? dataSource_->cellForItem(*this, path) : nullptr;
            if (!cell) {
                // Without a data source, or when it returns null, a plain cell fills the place, so
                // each visible item has a widget.
                cell = new CollectionViewCell(viewport());
            }
            // The geometry set below is in viewport coordinates, so a cell created under another
            // parent, or none, has to move here.
            if (cell->parentWidget() != viewport()) {
                cell->setParent(viewport());
            }
            // A reused cell may still carry the state of the item it showed before.
            cell->setSelected(selected_ == path);
            cells_.setVisible(path, cell);
            created.push_back(path);
        }
        const QRectF frame = frameForItem(path).translated(-offset_);
        const int left = pixel(frame.left());
        const int top = pixel(frame.top());
        cell->setGeometry(left, top, pixel(frame.right()) - left, pixel(frame.bottom()) - top);
        // setParent hides a widget, so a cell adopted above would otherwise stay invisible.
        cell->show();
    }
    layoutHeaders(visibleRect);
    updateScrollBars();
    inLayout_ = false;
    // Told only after inLayout_ is cleared, so a delegate that scrolls from this callback gets a
    // full layout. That may recycle cells created in this pass, which is why each one is looked up
    // again.
    if (delegate_) {
        for (const IndexPath& path : created) {
            if (CollectionViewCell* cell = cellForItem(path)) {
                delegate_->willDisplayCell(*this, *cell, path);
            }
        }
    }
}

void CollectionView::layoutHeaders(const QRectF& visibleRect)
{
    std::vector<int> shown;
    for (std::size_t s = 0; s < headerFrames_.size(); ++s) {
        QRectF frame = headerFrames_[s];
        if (frame.isEmpty()) {
            continue;
        }
        if (layout_.sectionHeadersPinToVisibleBounds) {
            // Held at the visible edge, and pushed away by the end of its own section.
            const auto [start, end] = sectionSpans_[s];
            // For a section from 100 to 500 with a header 40 high, an offset of 50 leaves the
            // header at 100, 300 holds it at 300, and 480 gives min(480, 460) = 460, so it is 20
            // above the visible edge and half pushed out.
            if (horizontal()) {
                frame.moveLeft(std::max(start, std::min(visibleRect.left(), end - frame.width())));
            } else {
                frame.moveTop(std::max(start, std::min(visibleRect.top(), end - frame.height())));
            }
        }
        if (!frame.intersects(visibleRect)) {
            continue;
        }
        const int section = int(s);
        CollectionReusableView* view = headers_.visible(section);
        if (!view && dataSource_) {
            view = dataSource_->viewForHeader(*this, section);
        }
        // The data source may decline to give a view; the header's space then stays blank.
        if (!view) {
            continue;
        }
        if (view->parentWidget() != viewport()) {
            view->setParent(viewport());
        }
        headers_.setVisible(section, view);
        shown.push_back(section);
        const QRectF onScreen = frame.translated(-offset_);
        const int left = pixel(onScreen.left());
        const int top = pixel(onScreen.top());
        view->setGeometry(left, top, pixel(onScreen.right()) - left, pixel(onScreen.bottom()) - top);
        view->show();
        // Cells made later are stacked above their older siblings, so a header is raised in each
        // pass to stay over the items that scroll beneath it.
        view->raise();
    }
    // Which headers show is known only after the loop, since pinning can keep one on screen whose
    // own place has scrolled away.
    headers_.recycleUnless(
        [&shown](int section) { return std::find(shown.begin(), shown.end(), section) != shown.end(); });
}

void CollectionView::updateScrollBars()
{
    syncingScrollBars_ = true;
    const QPointF limit = maxOffset();
    // Rounded up so that the end of fractional content stays in reach: a limit of 100.4 gives a
    // range to 101. While a drag pulls past an end, setValue keeps the bar within this range, so
    // it rests at its end.
    horizontalScrollBar()->setRange(0, int(std::ceil(limit.x())));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
    horizontalScrollBar()->setValue(pixel(offset_.x()));
    verticalScrollBar()->setRange(0, int(std::ceil(limit.y())));
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
    verticalScrollBar()->setValue(pixel(offset_.y()));
    syncingScrollBars_ = false;
}

// ---- scrolling ----

void CollectionView::applyOffset(const QPointF& offset, bool notify)
{
    // The offset is taken as it is, because a bouncing drag needs values outside the limits;
    // callers that must stay inside clamp first.
    const QPointF previous = offset_;
    offset_ = offset;
    layoutCells();
    // Without `notify`, as in reloads and resizes, the scroll is reported only if the offset
    // really changed, for instance when the content got shorter. The report follows the layout, so
    // listeners find the cells already in place.
    if (notify || previous != offset_) {
        if (delegate_) {
            delegate_->didScroll(*this);
        }
        emit scrolled();
    }
}

void CollectionView::setContentOffset(const QPointF& offset, bool animated)
{
    // A running animation would overwrite the new offset at its next step.
    stopAnimation();
    const QPointF target = clampedOffset(offset);
    if (animated) {
        animateTo(target, false);
    } else {
        applyOffset(target, true);
    }
}

void CollectionView::scrollToItem(const IndexPath& indexPath, ScrollPosition position, bool animated)
{
    const QRectF frame = frameForItem(indexPath);
    // An index path outside the layout has a null frame, and the call does nothing.
    if (frame.isNull()) {
        return;
    }
    // Only one axis changes. An item from 300 to 400 centred in a viewport 320 wide gives 350 -
    // 160 = 190; for an item near an end the result may lie outside the content, and
    // setContentOffset clamps it.
    QPointF target = offset_;
    switch (position) {
    case ScrollPosition::centeredHorizontally: target.setX(frame.center().x() - viewport()->width() / 2.0); break;
    case ScrollPosition::centeredVertically: target.setY(frame.center().y() - viewport()->height() / 2.0); break;
    case ScrollPosition::left: target.setX(frame.left()); break;
    case ScrollPosition::top: target.setY(frame.top()); break;
    }
    setContentOffset(target, animated);
}

void CollectionView::animateTo(const QPointF& target, bool endsDeceleration)
{
    stopAnimation();
    animationEndsDeceleration_ = endsDeceleration;
    // With no distance to cover the end is reported directly, so the delegate gets its end
    // callback even when a drag is released within the limits and nothing has to move.
    if (target == offset_) {
        applyOffset(target, true);
        if (delegate_) {
            if (endsDeceleration) {
                delegate_->didEndDecelerating(*this);
            } else {
                delegate_->didEndScrollingAnimation(*this);
            }
        }
        return;
    }
    animation_->setStartValue(offset_);
    animation_->setEndValue(target);
    animation_->start();
}

void CollectionView::stopAnimation()
{
    if (animation_->state() == QAbstractAnimation::Running) {
        // Stopping does not emit finished(): an interrupted animation reports no end.
        animation_->stop();
    }
}

// Along its own direction the view claims a drag even when the content fits; across it, only when
// there is something to scroll or it always bounces. viewportEvent offers the drags refused here
// to an enclosing view.
bool CollectionView::scrollsAlong(Qt::Orientation orientation) const
{
    if (!scrollEnabled_) {
        return false;
    }
    const QPointF limit = maxOffset();
    if (orientation == Qt::Horizontal) {
        return horizontal() || limit.x() > 0 || (bounces_ && alwaysBounceHorizontal_);
    }
    return !horizontal() || limit.y() > 0 || (bounces_ && alwaysBounceVertical_);
}

// Counts from the page where the drag began, not from the current offset, which already contains
// the drag. With pages of 320 a turn needs more than 64: from offset 320, a drag of -80 goes to
// 640 and one of 40 returns to 320. A drag turns one page at most, and the clamp holds it at the
// first and last page.
QPointF CollectionView::pageTarget(const QPointF& startOffset, const QPointF& dragDelta) const
{
    const qreal pageWidth = std::max(1, viewport()->width());
    const qreal pageHeight = std::max(1, viewport()->height());
    auto snap = [](qreal start, qreal page, qreal drag) {
        const qreal startPage = std::round(start / page);
        // Dragging to the left (drag < 0) brings the next page.
        if (std::abs(drag) > page * kPageTurnFraction) {
            return drag < 0 ? (startPage + 1) * page : (startPage - 1) * page;
        }
        return startPage * page;
    };
    QPointF target = offset_;
    if (horizontal()) {
        target.setX(snap(startOffset.x(), pageWidth, dragDelta.x()));
    } else {
        target.setY(snap(startOffset.y(), pageHeight, dragDelta.y()));
    }
    return clampedOffset(target);
}

// Without paging the content stays where it was released, as there is no coasting; only content
// pulled past an end has a way to go, back to the limit.
void CollectionView::endDrag(const QPointF& startOffset, const QPointF& dragDelta)
{
    const QPointF target = pagingEnabled_ ? pageTarget(startOffset, dragDelta) : clampedOffset(offset_);
    animateTo(target, true);
}

void CollectionView::wheel(QWheelEvent& event)
{
    // Taken only where it moves this view; Qt offers what is left to the widgets around it, so
    // a sideways turn over a list reaches the pager holding it, and an up-and-down one over a
    // page with nothing (more) to scroll reaches no pager at all.
    event.ignore();
    if (!scrollEnabled_) {
        return;
    }
    if (pagingEnabled_) {
        wheelPage(event);
        return;
    }
    QPoint steps = event.angleDelta();
    // A wheel that turns only up and down still moves a horizontal view; real sideways steps take
    // precedence.
    if (horizontal() && steps.x() == 0) {
        steps = QPoint(steps.y(), 0);
    }
    // One notch is an angle of 120 and moves the content by 40; turning the wheel away is positive
    // and lowers the offset.
    const QPointF next = clampedOffset(offset_ - QPointF(steps) / 120.0 * 40.0);
    // At the end of the content nothing moves, so the event stays ignored and can go to a widget
    // around this one.
    if (next == offset_) {
        return;
    }
    event.accept();
    applyOffset(next, true);
    // Wheel steps are not animated, so each one that moves the content also counts as the end of a
    // scroll.
    if (delegate_) {
        delegate_->didEndDecelerating(*this);
    }
}

void CollectionView::wheelPage(QWheelEvent& event)
{
    const Qt::ScrollPhase phase = event.phase();
    if (phase == Qt::ScrollBegin || phase == Qt::ScrollEnd) {
        wheelTravel_ = 0;
    }
    // The mark lasts only through the updates and coasting of one swipe. Wheels that report no
    // phase clear it with each event, so each of their notches may turn a page.
    if (phase != Qt::ScrollUpdate && phase != Qt::ScrollMomentum) {
        wheelTurnedInGesture_ = false;
    }
    // Only a turn along the pages counts (a sideways wheel or swipe for a row of pages); the
    // wheel across them belongs to the page. A notch, or a swipe as long as a drag that turns
    // the page, turns one page.
    const qreal page = std::max(1, horizontal() ? viewport()->width() : viewport()->height());
    const QPoint angle = event.angleDelta();
    const QPoint pixels = event.pixelDelta();
    const int angleAlong = horizontal() ? angle.x() : angle.y();
    const int pixelsAlong = horizontal() ? pixels.x() : pixels.y();
    // Measured in page turns: an angle of 120 is 1, and so are 64 pixels on a page of 320. Pixels
    // count only when there is no angle along the pages.
    const qreal turn = angleAlong != 0 ? angleAlong / 120.0 : pixelsAlong / (page * kPageTurnFraction);
    if (turn == 0) {
        return;
    }
    // Accepted even if no page turns now, so the rest of a swipe, or a turn at the last page, does
    // not move a view around this one.
    event.accept();
    // A swipe turns one page at most, as a drag does, and its coasting after the fingers lift
    // none.
    if (phase == Qt::ScrollMomentum || wheelTurnedInGesture_) {
        return;
    }
    // A change of direction starts over: after -0.6, a turn of 0.3 leaves 0.3, not -0.3.
    if ((wheelTravel_ < 0) != (turn < 0)) {
        wheelTravel_ = 0;
    }
    wheelTravel_ += turn;
    // Small steps add up over several events; two half notches turn one page.
    if (std::abs(wheelTravel_) < 1) {
        return;
    }
    // Turning the wheel away (a positive turn) goes back a page.
    const qreal step = wheelTravel_ < 0 ? page : -page;
    wheelTravel_ = 0;
    wheelTurnedInGesture_ = phase != Qt::NoScrollPhase;
    // While a page is still sliding in, the next turn counts from its destination, so two quick
    // notches from page 0 reach page 2 instead of starting from a point in between.
    const QPointF base = animation_->state() == QAbstractAnimation::Running ? animation_->endValue().toPointF()
                                                                            : offset_;
    QPointF target = base;
    if (horizontal()) {
        target.setX(std::round(base.x() / page) * page + step);
    } else {
        target.setY(std::round(base.y() / page) * page + step);
    }
    animateTo(clampedOffset(target), true);
}

void CollectionView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    computeLayout();
    if (!viewport()->updatesEnabled()) {
        // As in TableView: cells made while Qt has updates off for a pending resize stay unpainted.
        QMetaObject::invokeMethod(
            this, [this] { applyOffset(clampedOffset(offset_), false); }, Qt::QueuedConnection);
        return;
    }
    applyOffset(clampedOffset(offset_), false);
}

bool CollectionView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            break;
        }
        // Pressing stops moving content where it is, and that offset becomes the base of a drag.
        stopAnimation();
        handOff_.cancel();
        press_ = Press { mouse->position(), offset_, false, false };
        return true;
    }
    case QEvent::MouseMove: {
        if (!press_) {
            break;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Once an enclosing view has taken the drag, all further moves go there until the release.
        if (handOff_.isActive()) {
            handOff_.move(*mouse);
            return true;
        }
        // Measured from the press, not from the last move, so the offset is worked out afresh each
        // time and clamping or rubber-banding adds up no error.
        const QPointF delta = mouse->position() - press_->position;
        if (!press_->moved && (std::abs(delta.x()) > kDragThreshold || std::abs(delta.y()) > kDragThreshold)) {
            press_->moved = true;
            // Mainly sideways or mainly up and down; a drag this view cannot follow goes to the
            // view around it that can (a vertical list inside a pager).
            const Qt::Orientation along = std::abs(delta.x()) > std::abs(delta.y()) ? Qt::Horizontal : Qt::Vertical;
            if (!scrollsAlong(along) && handOff_.begin(viewport(), press_->position, *mouse, along)) {
                return true;
            }
            // With scrolling disabled nothing moves, but `moved` still keeps the release from
            // being a tap.
            press_->dragging = scrollEnabled_;
        }
        if (press_->dragging) {
            const QPointF limit = maxOffset();
            // Past an end the pull is halved: from 0, a drag of 60 wants -60 and shows -30; from
            // 480 with a limit of 500, a drag of -60 wants 540 and shows 520. Without bouncing the
            // content stops at 0 or the limit.
            auto follow = [this](qreal start, qreal drag, qreal max, bool canBounce) {
                const qreal wanted = start - drag;
                if (wanted < 0) {
                    return canBounce ? wanted * kRubberBand : 0.0;
                }
                if (wanted > max) {
                    return canBounce ? max + (wanted - max) * kRubberBand : max;
                }
                return wanted;
            };
            const bool alongX = horizontal() || alwaysBounceHorizontal_ || limit.x() > 0;
            const bool alongY = !horizontal() || alwaysBounceVertical_ || limit.y() > 0;
            // Content that fits can be pulled only with the always-bounce flag; otherwise follow()
            // returns 0 in both directions.
            const bool bounceX = bounces_ && (limit.x() > 0 || alwaysBounceHorizontal_);
            const bool bounceY = bounces_ && (limit.y() > 0 || alwaysBounceVertical_);
            QPointF next = offset_;
            if (alongX) {
                next.setX(follow(press_->offset.x(), delta.x(), limit.x(), bounceX));
            }
            if (alongY) {
                next.setY(follow(press_->offset.y(), delta.y(), limit.y(), bounceY));
            }
            applyOffset(next, true);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!press_) {
            break;
        }
        // Copied and cleared first, so delegate code called below finds no press under way.
        const Press press = *press_;
        press_.reset();
        if (handOff_.isActive()) {
            handOff_.end(*static_cast<QMouseEvent*>(event));
            return true;
        }
        const QPointF position = static_cast<QMouseEvent*>(event)->position();
        if (press.dragging) {
            endDrag(press.offset, position - press.position);
            return true;
        }
        if (press.moved) {
            return true; // a drag is never a tap
        }
        for (const CollectionReusableView* header : headers_.visibleViews()) {
            if (header->geometry().contains(position.toPoint())) {
                return true; // a header lies above the items under it
            }
        }
        const auto item = indexPathForItem(position);
        // A tap needs press and release on the same item; small movements inside it are allowed.
        if (item && item == indexPathForItem(press.position)) {
            if (selected_) {
                // The old selection may have scrolled away and have no cell; layoutCells sets the
                // state when the item gets one again.
                if (CollectionViewCell* old = cellForItem(*selected_)) {
                    old->setSelected(false);
                }
            }
            selected_ = item;
            if (CollectionViewCell* cell = cellForItem(*item)) {
                cell->setSelected(true);
            }
            if (delegate_) {
                delegate_->didSelectItem(*this, *item);
            }
        }
        return true;
    }
    case QEvent::Wheel:
        wheel(*static_cast<QWheelEvent*>(event));
        // Taken or not, the event goes no further here: a wheel this view leaves goes to the
        // widgets around it.
        return true;
    case QEvent::UngrabMouse:
    case QEvent::Hide:
        // The press was taken away (a popup, the window hidden): no tap; a drag passed on ends.
        press_.reset();
        handOff_.cancel();
        break;
    default: break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace ui
