#pragma once

#include "Platform/Widgets/CollectionViewCell.h"
#include "Platform/Widgets/CollectionViewFlowLayout.h"
#include "Platform/Widgets/IndexPath.h"
#include "Platform/Widgets/ReusableViews.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace ui {

class CollectionViewDataSource;
class CollectionViewDelegate;

// A scrolling grid of items laid out by a flow layout, vertical or horizontal. Only the items
// that show have cell widgets, reused through a pool keyed by reuse identifier. With paging on,
// a drag comes to rest on a whole page (the viewport's width or height).
class CollectionView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class ScrollPosition { centeredHorizontally, centeredVertically, left, top };

    explicit CollectionView(const CollectionViewFlowLayout &layout = {}, QWidget *parent = nullptr);
    ~CollectionView() override;

    // Neither is owned; each must outlive the view or be reset to null first.
    void setDataSource(CollectionViewDataSource *dataSource) { m_dataSource = dataSource; }
    void setDelegate(CollectionViewDelegate *delegate) { m_delegate = delegate; }
    CollectionViewDataSource *dataSource() const { return m_dataSource; }
    CollectionViewDelegate *delegate() const { return m_delegate; }

    const CollectionViewFlowLayout &layout() const { return m_layout; }
    void setLayout(const CollectionViewFlowLayout &layout);

    void registerCell(const QString &identifier, std::function<CollectionViewCell *()> factory);
    CollectionViewCell *dequeueReusableCell(const QString &identifier);

    void reloadData();
    int numberOfSections() const { return int(m_frames.size()); }
    int numberOfItems(int section) const;

    QPointF contentOffset() const { return m_offset; }
    void setContentOffset(const QPointF &offset, bool animated = false);
    QSizeF contentSize() const { return m_contentSize; }
    void scrollToItem(const IndexPath &indexPath, ScrollPosition position, bool animated);

    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool isPagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    // A drag may pull the content past its ends and it springs back on release.
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool alwaysBounceVertical() const { return m_alwaysBounceVertical; }
    void setAlwaysBounceVertical(bool bounce) { m_alwaysBounceVertical = bounce; }
    bool alwaysBounceHorizontal() const { return m_alwaysBounceHorizontal; }
    void setAlwaysBounceHorizontal(bool bounce) { m_alwaysBounceHorizontal = bounce; }
    void setShowsScrollIndicators(bool shows);
    bool isDecelerating() const;

    QRectF frameForItem(const IndexPath &indexPath) const;
    std::optional<IndexPath> indexPathForItem(const QPointF &viewportPoint) const;
    CollectionViewCell *cellForItem(const IndexPath &indexPath) const;
    std::vector<CollectionViewCell *> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    int cellWidgetCount() const;
    std::optional<IndexPath> indexPathForSelectedItem() const { return m_selected; }

    void setBackgroundColor(const QColor &color);

signals:
    void scrolled();

protected:
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool horizontal() const;
    void computeLayout();
    QPointF maxOffset() const;
    QPointF clampedOffset(const QPointF &offset) const;
    void applyOffset(const QPointF &offset, bool notify);
    void layoutCells();
    void updateScrollBars();
    void animateTo(const QPointF &target, bool endsDeceleration);
    void stopAnimation();
    QPointF pageTarget(const QPointF &startOffset, const QPointF &dragDelta) const;
    void endDrag(const QPointF &startOffset, const QPointF &dragDelta);

    CollectionViewFlowLayout m_layout;
    CollectionViewDataSource *m_dataSource = nullptr;
    CollectionViewDelegate *m_delegate = nullptr;
    ReusableViews<IndexPath, CollectionViewCell> m_cells;
    std::vector<std::vector<QRectF>> m_frames;
    std::optional<IndexPath> m_selected;
    QSizeF m_contentSize;
    QPointF m_offset;
    bool m_scrollEnabled = true;
    bool m_pagingEnabled = false;
    bool m_bounces = true;
    bool m_alwaysBounceVertical = false;
    bool m_alwaysBounceHorizontal = false;
    bool m_inLayout = false;
    bool m_syncingScrollBars = false;

    QVariantAnimation *m_animation = nullptr;
    bool m_animationEndsDeceleration = false;

    struct Press
    {
        QPointF position;
        QPointF offset;
        bool dragging = false;
    };
    std::optional<Press> m_press;
};

} // namespace ui
