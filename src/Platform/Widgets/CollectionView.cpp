#include "Platform/Widgets/CollectionView.h"

#include "Platform/Widgets/CollectionViewCell.h"
#include "Platform/Widgets/CollectionViewDataSource.h"
#include "Platform/Widgets/CollectionViewDelegate.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr qreal kDragThreshold = 8;
constexpr int kAnimationMilliseconds = 250;
// Past its ends the content follows a bouncing drag at this fraction of the pointer.
constexpr qreal kRubberBand = 0.5;
// A paging drag longer than this fraction of a page turns the page.
constexpr qreal kPageTurnFraction = 0.2;

int pixel(qreal value)
{
    return int(std::lround(value));
}
} // namespace

CollectionView::CollectionView(const CollectionViewFlowLayout &layout, QWidget *parent)
    : QAbstractScrollArea(parent), m_layout(layout)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    setBackgroundColor(Qt::white);
    setShowsScrollIndicators(false);
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(kAnimationMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { applyOffset(value.toPointF(), true); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (!m_delegate) {
            return;
        }
        if (m_animationEndsDeceleration) {
            m_delegate->didEndDecelerating(*this);
        } else {
            m_delegate->didEndScrollingAnimation(*this);
        }
    });
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this](int) {
            if (!m_syncingScrollBars) {
                applyOffset(QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()), true);
            }
        });
    }
}

CollectionView::~CollectionView() = default;

void CollectionView::setBackgroundColor(const QColor &color)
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

void CollectionView::setLayout(const CollectionViewFlowLayout &layout)
{
    m_layout = layout;
    computeLayout();
    applyOffset(m_offset, false);
}

bool CollectionView::horizontal() const
{
    return m_layout.scrollDirection == CollectionViewFlowLayout::ScrollDirection::horizontal;
}

bool CollectionView::isDecelerating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

// ---- reuse ----

void CollectionView::registerCell(const QString &identifier, std::function<CollectionViewCell *()> factory)
{
    m_cells.registerFactory(identifier, std::move(factory));
}

CollectionViewCell *CollectionView::dequeueReusableCell(const QString &identifier)
{
    return m_cells.dequeue(identifier, viewport());
}

int CollectionView::cellWidgetCount() const
{
    return int(viewport()->findChildren<CollectionViewCell *>(Qt::FindDirectChildrenOnly).size());
}

// ---- layout ----

void CollectionView::reloadData()
{
    m_cells.recycleAll();
    computeLayout();
    if (m_selected && (m_selected->section >= numberOfSections() || m_selected->row >= numberOfItems(m_selected->section))) {
        m_selected.reset();
    }
    applyOffset(clampedOffset(m_offset), false);
}

int CollectionView::numberOfItems(int section) const
{
    if (section < 0 || section >= numberOfSections()) {
        return 0;
    }
    return int(m_frames[std::size_t(section)].size());
}

void CollectionView::computeLayout()
{
    m_frames.clear();
    const QSizeF bounds = viewport()->size();
    // Along: the scroll direction; across: the direction in which a line fills up.
    const qreal acrossExtent = horizontal() ? bounds.height() : bounds.width();
    const QMarginsF inset = m_layout.sectionInset;
    const qreal acrossStart = horizontal() ? inset.top() : inset.left();
    const qreal acrossEnd = acrossExtent - (horizontal() ? inset.bottom() : inset.right());
    qreal along = 0;
    qreal widest = 0;
    const int sections = m_dataSource ? std::max(0, m_dataSource->numberOfSections(*this)) : 0;
    for (int section = 0; section < sections; ++section) {
        std::vector<QRectF> frames;
        const int items = std::max(0, m_dataSource->numberOfItems(*this, section));
        frames.reserve(std::size_t(items));
        along += horizontal() ? inset.left() : inset.top();
        qreal across = acrossStart;
        qreal lineThickness = 0;
        bool lineEmpty = true;
        for (int item = 0; item < items; ++item) {
            QSizeF size = m_layout.itemSize;
            if (m_delegate) {
                if (const auto own = m_delegate->sizeForItem(*this, IndexPath{section, item})) {
                    size = *own;
                }
            }
            const qreal itemAcross = horizontal() ? size.height() : size.width();
            const qreal itemAlong = horizontal() ? size.width() : size.height();
            if (!lineEmpty && across + itemAcross > acrossEnd + 0.001) {
                along += lineThickness + m_layout.minimumLineSpacing;
                across = acrossStart;
                lineThickness = 0;
                lineEmpty = true;
            }
            frames.push_back(horizontal() ? QRectF(along, across, itemAlong, itemAcross)
                                          : QRectF(across, along, itemAcross, itemAlong));
            widest = std::max(widest, across + itemAcross);
            across += itemAcross + m_layout.minimumInteritemSpacing;
            lineThickness = std::max(lineThickness, itemAlong);
            lineEmpty = false;
        }
        along += lineThickness + (horizontal() ? inset.right() : inset.bottom());
        m_frames.push_back(std::move(frames));
    }
    const qreal acrossSize = std::max(widest + (horizontal() ? inset.bottom() : inset.right()), acrossExtent);
    m_contentSize = horizontal() ? QSizeF(along, acrossSize) : QSizeF(acrossSize, along);
}

QPointF CollectionView::maxOffset() const
{
    return QPointF(std::max<qreal>(0, m_contentSize.width() - viewport()->width()),
                   std::max<qreal>(0, m_contentSize.height() - viewport()->height()));
}

QPointF CollectionView::clampedOffset(const QPointF &offset) const
{
    const QPointF limit = maxOffset();
    return QPointF(std::clamp(offset.x(), 0.0, limit.x()), std::clamp(offset.y(), 0.0, limit.y()));
}

QRectF CollectionView::frameForItem(const IndexPath &indexPath) const
{
    if (indexPath.row < 0 || indexPath.row >= numberOfItems(indexPath.section)) {
        return {};
    }
    return m_frames[std::size_t(indexPath.section)][std::size_t(indexPath.row)];
}

std::optional<IndexPath> CollectionView::indexPathForItem(const QPointF &viewportPoint) const
{
    const QPointF point = viewportPoint + m_offset;
    for (std::size_t s = 0; s < m_frames.size(); ++s) {
        for (std::size_t i = 0; i < m_frames[s].size(); ++i) {
            if (m_frames[s][i].contains(point)) {
                return IndexPath{int(s), int(i)};
            }
        }
    }
    return std::nullopt;
}

CollectionViewCell *CollectionView::cellForItem(const IndexPath &indexPath) const
{
    return m_cells.visible(indexPath);
}

std::vector<CollectionViewCell *> CollectionView::visibleCells() const
{
    return m_cells.visibleViews();
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const
{
    return m_cells.visibleKeys();
}

void CollectionView::layoutCells()
{
    if (m_inLayout) {
        return;
    }
    m_inLayout = true;
    const QRectF visibleRect(m_offset, QSizeF(viewport()->size()));
    std::vector<IndexPath> visible;
    for (std::size_t s = 0; s < m_frames.size(); ++s) {
        for (std::size_t i = 0; i < m_frames[s].size(); ++i) {
            const QRectF &frame = m_frames[s][i];
            if (frame.intersects(visibleRect) && !frame.isEmpty()) {
                visible.push_back(IndexPath{int(s), int(i)});
            }
        }
    }
    m_cells.recycleUnless([&visible](const IndexPath &path) {
        return std::binary_search(visible.begin(), visible.end(), path);
    });
    std::vector<IndexPath> created;
    for (const IndexPath &path : visible) {
        CollectionViewCell *cell = cellForItem(path);
        if (!cell) {
            cell = m_dataSource ? m_dataSource->cellForItem(*this, path) : nullptr;
            if (!cell) {
                cell = new CollectionViewCell(viewport());
            }
            if (cell->parentWidget() != viewport()) {
                cell->setParent(viewport());
            }
            cell->setSelected(m_selected == path);
            m_cells.setVisible(path, cell);
            created.push_back(path);
        }
        const QRectF frame = frameForItem(path).translated(-m_offset);
        const int left = pixel(frame.left());
        const int top = pixel(frame.top());
        cell->setGeometry(left, top, pixel(frame.right()) - left, pixel(frame.bottom()) - top);
        cell->show();
    }
    updateScrollBars();
    m_inLayout = false;
    if (m_delegate) {
        for (const IndexPath &path : created) {
            if (CollectionViewCell *cell = cellForItem(path)) {
                m_delegate->willDisplayCell(*this, *cell, path);
            }
        }
    }
}

void CollectionView::updateScrollBars()
{
    m_syncingScrollBars = true;
    const QPointF limit = maxOffset();
    horizontalScrollBar()->setRange(0, int(std::ceil(limit.x())));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
    horizontalScrollBar()->setValue(pixel(m_offset.x()));
    verticalScrollBar()->setRange(0, int(std::ceil(limit.y())));
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
    verticalScrollBar()->setValue(pixel(m_offset.y()));
    m_syncingScrollBars = false;
}

// ---- scrolling ----

void CollectionView::applyOffset(const QPointF &offset, bool notify)
{
    const QPointF previous = m_offset;
    m_offset = offset;
    layoutCells();
    if (notify || previous != m_offset) {
        if (m_delegate) {
            m_delegate->didScroll(*this);
        }
        emit scrolled();
    }
}

void CollectionView::setContentOffset(const QPointF &offset, bool animated)
{
    stopAnimation();
    const QPointF target = clampedOffset(offset);
    if (animated) {
        animateTo(target, false);
    } else {
        applyOffset(target, true);
    }
}

void CollectionView::scrollToItem(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    const QRectF frame = frameForItem(indexPath);
    if (frame.isNull()) {
        return;
    }
    QPointF target = m_offset;
    switch (position) {
    case ScrollPosition::centeredHorizontally:
        target.setX(frame.center().x() - viewport()->width() / 2.0);
        break;
    case ScrollPosition::centeredVertically:
        target.setY(frame.center().y() - viewport()->height() / 2.0);
        break;
    case ScrollPosition::left:
        target.setX(frame.left());
        break;
    case ScrollPosition::top:
        target.setY(frame.top());
        break;
    }
    setContentOffset(target, animated);
}

void CollectionView::animateTo(const QPointF &target, bool endsDeceleration)
{
    stopAnimation();
    m_animationEndsDeceleration = endsDeceleration;
    if (target == m_offset) {
        applyOffset(target, true);
        if (m_delegate) {
            if (endsDeceleration) {
                m_delegate->didEndDecelerating(*this);
            } else {
                m_delegate->didEndScrollingAnimation(*this);
            }
        }
        return;
    }
    m_animation->setStartValue(m_offset);
    m_animation->setEndValue(target);
    m_animation->start();
}

void CollectionView::stopAnimation()
{
    if (m_animation->state() == QAbstractAnimation::Running) {
        // Stopping does not emit finished(): an interrupted animation reports no end.
        m_animation->stop();
    }
}

QPointF CollectionView::pageTarget(const QPointF &startOffset, const QPointF &dragDelta) const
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
    QPointF target = m_offset;
    if (horizontal()) {
        target.setX(snap(startOffset.x(), pageWidth, dragDelta.x()));
    } else {
        target.setY(snap(startOffset.y(), pageHeight, dragDelta.y()));
    }
    return clampedOffset(target);
}

void CollectionView::endDrag(const QPointF &startOffset, const QPointF &dragDelta)
{
    const QPointF target = m_pagingEnabled ? pageTarget(startOffset, dragDelta) : clampedOffset(m_offset);
    animateTo(target, true);
}

void CollectionView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    computeLayout();
    applyOffset(clampedOffset(m_offset), false);
}

bool CollectionView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton) {
            break;
        }
        stopAnimation();
        m_press = Press{mouse->position(), m_offset, false};
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_press) {
            break;
        }
        const QPointF delta = static_cast<QMouseEvent *>(event)->position() - m_press->position;
        if (!m_press->dragging && m_scrollEnabled
            && (std::abs(delta.x()) > kDragThreshold || std::abs(delta.y()) > kDragThreshold)) {
            m_press->dragging = true;
        }
        if (m_press->dragging) {
            const QPointF limit = maxOffset();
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
            const bool alongX = horizontal() || m_alwaysBounceHorizontal || limit.x() > 0;
            const bool alongY = !horizontal() || m_alwaysBounceVertical || limit.y() > 0;
            const bool bounceX = m_bounces && (limit.x() > 0 || m_alwaysBounceHorizontal);
            const bool bounceY = m_bounces && (limit.y() > 0 || m_alwaysBounceVertical);
            QPointF next = m_offset;
            if (alongX) {
                next.setX(follow(m_press->offset.x(), delta.x(), limit.x(), bounceX));
            }
            if (alongY) {
                next.setY(follow(m_press->offset.y(), delta.y(), limit.y(), bounceY));
            }
            applyOffset(next, true);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_press) {
            break;
        }
        const Press press = *m_press;
        m_press.reset();
        const QPointF position = static_cast<QMouseEvent *>(event)->position();
        if (press.dragging) {
            endDrag(press.offset, position - press.position);
            return true;
        }
        const auto item = indexPathForItem(position);
        if (item && item == indexPathForItem(press.position)) {
            if (m_selected) {
                if (CollectionViewCell *old = cellForItem(*m_selected)) {
                    old->setSelected(false);
                }
            }
            m_selected = item;
            if (CollectionViewCell *cell = cellForItem(*item)) {
                cell->setSelected(true);
            }
            if (m_delegate) {
                m_delegate->didSelectItem(*this, *item);
            }
        }
        return true;
    }
    case QEvent::Wheel: {
        if (!m_scrollEnabled) {
            return true;
        }
        auto *wheel = static_cast<QWheelEvent *>(event);
        QPoint steps = wheel->angleDelta();
        if (horizontal() && steps.x() == 0) {
            steps = QPoint(steps.y(), 0);
        }
        if (m_pagingEnabled) {
            // One notch turns one page.
            const qreal turn = horizontal() ? steps.x() : steps.y();
            if (turn != 0) {
                const qreal page = horizontal() ? viewport()->width() : viewport()->height();
                const QPointF base = m_animation->state() == QAbstractAnimation::Running
                    ? m_animation->endValue().toPointF()
                    : m_offset;
                QPointF target = base;
                if (horizontal()) {
                    target.setX(std::round(base.x() / page) * page + (turn < 0 ? page : -page));
                } else {
                    target.setY(std::round(base.y() / page) * page + (turn < 0 ? page : -page));
                }
                animateTo(clampedOffset(target), true);
            }
            return true;
        }
        const QPointF next = clampedOffset(m_offset - QPointF(steps) / 120.0 * 40.0);
        applyOffset(next, true);
        if (m_delegate) {
            m_delegate->didEndDecelerating(*this);
        }
        return true;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace ui
