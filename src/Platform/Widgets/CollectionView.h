#pragma once

#include "Platform/Widgets/CollectionReusableView.h"
#include "Platform/Widgets/CollectionViewCell.h"
#include "Platform/Widgets/CollectionViewFlowLayout.h"
#include "Platform/Widgets/DragHandOff.h"
#include "Platform/Widgets/IndexPath.h"
#include "Platform/Widgets/ReusableViews.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;
class QWheelEvent;

namespace ui {

class CollectionViewDataSource;
class CollectionViewDelegate;

// A scrolling grid of items laid out by a flow layout, vertical or horizontal, each section
// under an optional header. Only the items and headers that show have widgets, reused through
// pools keyed by reuse identifier. With paging on, a drag comes to rest on a whole page (the
// viewport's width or height).
class CollectionView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class ScrollPosition { centeredHorizontally, centeredVertically, left, top };

    explicit CollectionView(const CollectionViewFlowLayout& layout = {}, QWidget* parent = nullptr);
    ~CollectionView() override;

    // Neither is owned; each must outlive the view or be reset to null first.
    void setDataSource(CollectionViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(CollectionViewDelegate* delegate) { delegate_ = delegate; }
    CollectionViewDataSource* dataSource() const { return dataSource_; }
    CollectionViewDelegate* delegate() const { return delegate_; }

    const CollectionViewFlowLayout& layout() const { return layout_; }
    void setLayout(const CollectionViewFlowLayout& layout);

    void registerCell(const QString& identifier, std::function<CollectionViewCell*()> factory);
    CollectionViewCell* dequeueReusableCell(const QString& identifier);
    void registerHeader(const QString& identifier, std::function<CollectionReusableView*()> factory);
    CollectionReusableView* dequeueReusableHeader(const QString& identifier);

    // Updates, without animation; the data source already holds the new state. Only the cells
    // (headers) named are bound again; a change that does not agree with the data source's
    // counts falls back to a full reload.
    void reloadData();
    void reloadItems(const std::vector<IndexPath>& indexPaths);
    // The item at `from` now shows at `to` (as the data source counts after the move); its cell
    // moves with it.
    void moveItem(const IndexPath& from, const IndexPath& to);
    // Asks the header sizes again and binds the shown headers of the sections again.
    void reloadHeaders(const std::vector<int>& sections);
    int numberOfSections() const { return int(frames_.size()); }
    int numberOfItems(int section) const;

    QPointF contentOffset() const { return offset_; }
    void setContentOffset(const QPointF& offset, bool animated = false);
    QSizeF contentSize() const { return contentSize_; }
    void scrollToItem(const IndexPath& indexPath, ScrollPosition position, bool animated);

    bool isScrollEnabled() const { return scrollEnabled_; }
    // Whether a drag along `orientation` moves the content (or pulls it, where it bounces).
    bool scrollsAlong(Qt::Orientation orientation) const;
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    // A drag may pull the content past its ends and it springs back on release.
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    void setShowsScrollIndicators(bool shows);
    bool isDecelerating() const;

    QRectF frameForItem(const IndexPath& indexPath) const;
    // The header's place in the content before pinning; empty for a section without header.
    QRectF frameForHeader(int section) const;
    // The header widget of the section while it shows.
    CollectionReusableView* headerView(int section) const;
    std::optional<IndexPath> indexPathForItem(const QPointF& viewportPoint) const;
    CollectionViewCell* cellForItem(const IndexPath& indexPath) const;
    std::vector<CollectionViewCell*> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    int cellWidgetCount() const;
    std::optional<IndexPath> indexPathForSelectedItem() const { return selected_; }

    void setBackgroundColor(const QColor& color);

signals:
    void scrolled();

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool horizontal() const;
    void computeLayout();
    // Where the item at `place` of a line of itemsPerLine items begins and ends across the line.
    qreal sharedItemStart(int place, qreal lineStart, qreal lineEnd) const;
    qreal sharedItemEnd(int place, qreal lineStart, qreal lineEnd) const;
    QPointF maxOffset() const;
    QPointF clampedOffset(const QPointF& offset) const;
    void applyOffset(const QPointF& offset, bool notify);
    bool countsAgree();
    void layoutCells();
    void layoutHeaders(const QRectF& visibleRect);
    void updateScrollBars();
    void animateTo(const QPointF& target, bool endsDeceleration);
    void stopAnimation();
    QPointF pageTarget(const QPointF& startOffset, const QPointF& dragDelta) const;
    void endDrag(const QPointF& startOffset, const QPointF& dragDelta);
    // Accepts the event only where it moves the content.
    void wheel(QWheelEvent& event);
    void wheelPage(QWheelEvent& event);

    CollectionViewFlowLayout layout_;
    CollectionViewDataSource* dataSource_ = nullptr;
    CollectionViewDelegate* delegate_ = nullptr;
    ReusableViews<IndexPath, CollectionViewCell> cells_;
    ReusableViews<int, CollectionReusableView> headers_;
    std::vector<std::vector<QRectF>> frames_;
    std::vector<QRectF> headerFrames_;
    // Where each section begins and ends along the scroll direction.
    std::vector<std::pair<qreal, qreal>> sectionSpans_;
    std::optional<IndexPath> selected_;
    QSizeF contentSize_;
    QPointF offset_;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool inLayout_ = false;
    bool syncingScrollBars_ = false;

    QVariantAnimation* animation_ = nullptr;
    bool animationEndsDeceleration_ = false;

    struct Press {
        QPointF position;
        QPointF offset;
        // Moved past the drag distance: the release is no tap, whatever happens to the drag.
        bool moved = false;
        bool dragging = false;
    };
    std::optional<Press> press_;
    // A drag this view does not scroll along, passed on to an enclosing view.
    DragHandOff handOff_;
    // Paging by wheel: the turn so far towards the next page, in notches; whether the swipe under
    // way (one reporting its phases) has turned its page.
    qreal wheelTravel_ = 0;
    bool wheelTurnedInGesture_ = false;
};

} // namespace ui
