#pragma once

#include "Platform/Widgets/DragHandOff.h"
#include "Platform/Widgets/IndexPath.h"
#include "Platform/Widgets/ReusableViews.h"
#include "Platform/Widgets/RowHeightIndex.h"
#include "Platform/Widgets/TableViewCell.h"
#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <QAbstractScrollArea>
#include <QMarginsF>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

class TableViewDataSource;
class TableViewDelegate;

// A vertically scrolling list of sections of rows. Only the rows that show have cell widgets:
// cells leave the screen into a pool keyed by reuse identifier and come back for other rows.
// Row geometry comes from a height index per section, so a scroll step costs the same for any
// number of rows; exact heights are asked for (or measured) only for rows that show, the others
// count with their estimated height until then.
class TableView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Style { plain, grouped };
    // Lines between rows. singleLine: every row has one along its bottom edge, starting
    // kSeparatorInset points from the left; in a grouped table the first row of a section has a
    // line along its top edge and the last one along its bottom edge, both across the whole row.
    // Each line is one device pixel. Tables start without (screens draw their own).
    enum class SeparatorStyle { none, singleLine };
    static constexpr qreal kSeparatorInset = 15;

    // A row height that the bound cell measures for the table's width (wrapping text).
    static constexpr qreal automaticDimension = -1;

    explicit TableView(Style style = Style::plain, QWidget* parent = nullptr);
    ~TableView() override;

    Style style() const { return style_; }

    // Neither is owned; each must outlive the table or be reset to null first.
    void setDataSource(TableViewDataSource* dataSource);
    void setDelegate(TableViewDelegate* delegate);
    TableViewDataSource* dataSource() const { return dataSource_; }
    TableViewDelegate* delegate() const { return delegate_; }

    // Reuse: one factory per identifier; dequeue hands out a pooled cell (after its
    // prepareForReuse()) or a new one, or null for an unknown identifier.
    void registerCell(const QString& identifier, std::function<TableViewCell*()> factory);
    void registerHeaderFooter(const QString& identifier, std::function<TableViewHeaderFooterView*()> factory);
    TableViewCell* dequeueReusableCell(const QString& identifier);
    TableViewHeaderFooterView* dequeueReusableHeaderFooter(const QString& identifier);

    // Used when there is no delegate or the delegate keeps the default answers.
    qreal rowHeight() const { return rowHeight_; }
    void setRowHeight(qreal height) { rowHeight_ = height; }
    qreal estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(qreal height) { estimatedRowHeight_ = height; }

    // Updates, all without animation. The data source already holds the new state; the index
    // paths of insertRows are those after the change, those of deleteRows before it. A change
    // that does not agree with the data source's counts falls back to a full reload.
    void reloadData();
    void reloadRows(const std::vector<IndexPath>& indexPaths);
    void insertRows(std::vector<IndexPath> indexPaths);
    void deleteRows(std::vector<IndexPath> indexPaths);
    // The row at `from` now shows at `to` (as the data source counts after the move). Its cell
    // moves with it; no other row is bound again.
    void moveRow(const IndexPath& from, const IndexPath& to);
    // Asks the header heights of the sections again and binds their shown headers again (from
    // the delegate's viewForHeader); rows stay as they are.
    void reloadSectionHeaders(const std::vector<int>& sections);

    int numberOfSections() const { return int(sections_.size()); }
    int numberOfRows(int section) const;

    void selectRow(const IndexPath& indexPath);
    void deselectRow(const IndexPath& indexPath);
    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }

    // Scrolling. The offset is the content point at the viewport's top-left; it stays within
    // [-inset.top, contentHeight + inset.bottom - viewportHeight].
    QPointF contentOffset() const { return QPointF(0, offsetY_); }
    void setContentOffset(const QPointF& offset);
    QMarginsF contentInset() const { return inset_; }
    void setContentInset(const QMarginsF& inset);
    QSizeF contentSize() const;
    void setShowsVerticalScrollIndicator(bool shows);

    // Geometry in content coordinates (y grows down from the top of the table header view).
    QRectF rectForRow(const IndexPath& indexPath) const;
    QRectF rectForHeader(int section) const;
    std::optional<IndexPath> indexPathForRow(const QPointF& viewportPoint) const;
    std::optional<IndexPath> indexPath(const TableViewCell* cell) const;

    TableViewCell* cellForRow(const IndexPath& indexPath) const;
    std::vector<TableViewCell*> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    TableViewHeaderFooterView* headerView(int section) const;
    TableViewHeaderFooterView* footerView(int section) const;
    // Cell widgets alive: the visible ones plus the reuse pool.
    int cellWidgetCount() const;

    // A view above the first section, as high as given; the table owns it.
    void setTableHeaderView(QWidget* view, qreal height);
    QWidget* tableHeaderView() const { return tableHeaderView_; }

    // A view behind the rows filling the viewport (an empty state); the table owns it.
    void setBackgroundView(QWidget* view);
    QWidget* backgroundView() const { return backgroundView_; }
    // Views kept above rows and headers, not scrolling; the table owns them until removed.
    void addOverlayView(QWidget* view);
    void removeOverlayView(QWidget* view);
    QList<QWidget*> overlayViews() const;

    void setBackgroundColor(const QColor& color);

    SeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(SeparatorStyle style);
    // Grey (#C8C7CC) until set.
    QColor separatorColor() const { return separatorColor_; }
    void setSeparatorColor(const QColor& color);
    // The separators of the row as the table draws them on its cell.
    TableViewCell::Separators separatorsForRow(const IndexPath& indexPath) const;

signals:
    void scrolled();

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Section {
        qreal headerHeight = 0;
        qreal footerHeight = 0;
        RowHeightIndex rows;
        std::vector<bool> measured;
        qreal height() const { return headerHeight + rows.total() + footerHeight; }
    };

    qreal estimateFor(const IndexPath& indexPath);
    Section makeSection(int section);
    void recomputeSectionTops();
    void finishRowChange(const std::vector<IndexPath>& indexPaths);
    qreal contentHeight() const;
    qreal minOffset() const;
    qreal maxOffset() const;
    std::vector<IndexPath> rowsBetween(qreal top, qreal bottom) const;
    TableViewCell* obtainCell(const IndexPath& indexPath, std::vector<IndexPath>& created);
    void layoutContent();
    void layoutSectionViews(bool headers);
    void placeBackgroundAndOverlays();
    void updateScrollBar();
    void applyOffset(qreal y, bool notify);
    // Swipe buttons across changes of rows: before one, the swiped row's offset is noted; once
    // the data source has changed, the row is looked up by its identity; its new cell gets the
    // offset back as it is made.
    TableViewCell* openSwipe();
    void closeOpenSwipe();
    void beginSwipe(const IndexPath& path, const TableViewCell& cell);
    void keepSwipeThroughChange();
    void followSwipeAfterChange();
    void restoreSwipe(const IndexPath& path, TableViewCell* cell);
    void dropSwipeUnlessShown();
    std::optional<IndexPath> rowWithIdentity(const std::shared_ptr<const void>& identity, const IndexPath& hint);
    void setHighlightedRow(TableViewCell* cell);

    Style style_;
    SeparatorStyle separatorStyle_ = SeparatorStyle::none;
    QColor separatorColor_ = QColor(0xC8, 0xC7, 0xCC);
    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    // Section views by (section, is footer).
    using SectionViewKey = std::pair<int, bool>;
    ReusableViews<IndexPath, TableViewCell> cells_;
    ReusableViews<SectionViewKey, TableViewHeaderFooterView> sectionViews_;

    std::vector<Section> sections_;
    std::vector<qreal> sectionTops_;
    std::optional<IndexPath> selected_;

    qreal rowHeight_ = 44;
    qreal estimatedRowHeight_ = 44;
    qreal offsetY_ = 0;
    QMarginsF inset_;
    int measuredWidth_ = -1;
    bool inLayout_ = false;
    // Whether a layout was left for the table's next show (see layoutContent).
    bool layoutWhenShown_ = false;
    bool syncingScrollBar_ = false;

    QWidget* tableHeaderView_ = nullptr;
    qreal tableHeaderHeight_ = 0;
    QWidget* backgroundView_ = nullptr;
    QList<QPointer<QWidget>> overlays_;

    // Pointer interaction on the viewport: a tap selects, a vertical drag scrolls, a
    // horizontal drag moves a row's swipe buttons.
    // handedOff: a sideways drag this table cannot use, passed on to the view around it.
    enum class DragMode { none, scroll, swipe, handedOff };
    struct Press {
        QPointF position;
        std::optional<IndexPath> row;
        qreal offsetY = 0;
        qreal swipeStart = 0;
        QPointer<TableViewCell> cell;
        // Moved past the drag distance: the release is no tap.
        bool moved = false;
    };
    std::optional<Press> press_;
    DragMode dragMode_ = DragMode::none;
    DragHandOff handOff_;
    QPointer<TableViewCell> openSwipeCell_;
    // The row whose buttons show or are being dragged, when the data source tells rows apart.
    struct SwipedRow {
        IndexPath path;
        std::weak_ptr<const void> identity;
        qreal offset = 0;
    };
    std::optional<SwipedRow> swipedRow_;
    // The cell under a resting press, shown highlighted until release, drag or cancel.
    QPointer<TableViewCell> highlighted_;
};

} // namespace ui
