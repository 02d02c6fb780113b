/*
 * Shows a data source's sections and rows as a vertical list that makes cell widgets for the rows
 * in view and recycles those of rows that leave. Row heights begin as estimates and turn exact
 * when a row first shows, so content height and offset may shift during a layout. A change to the
 * table edits the stored sections, recomputes their tops and then goes through applyOffset, which
 * clamps the offset and lays out the viewport. Mouse events on the viewport become a scroll, a
 * cell swipe, a drag handed to a surrounding view, or a selection. An open swipe is remembered by
 * row identity as well as by cell, so it can move to another cell when rows are bound again.
 */
#include "Platform/Widgets/TableView.h"

#include "Platform/Widgets/StorageUpdate.h"
#include "Platform/Widgets/TableViewCell.h"
#include "Platform/Widgets/TableViewDataSource.h"
#include "Platform/Widgets/TableViewDelegate.h"
#include "Platform/Widgets/TableViewHeaderFooterView.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// Distance the pointer must exceed along one axis before a press becomes a drag; at exactly 8 it
// still counts as a tap.
constexpr qreal kDragThreshold = 8;
// Exact heights can bring further unmeasured rows into view, which calls for another pass. The cap
// ends the loop even if heights keep changing.
constexpr int kMaxLayoutPasses = 4;

int pixel(qreal value)
{
    return int(std::lround(value));
}
} // namespace

TableView::TableView(Style style, QWidget* parent)
    : QAbstractScrollArea(parent)
    , style_(style)
{
    // A recycled cell may later show another row, so the pointers to it are dropped here.
    // swipedRow_ is left alone on purpose: restoreSwipe needs it to open the swipe again on the
    // row's next cell.
    cells_.setEnqueueHook([this](TableViewCell* cell) {
        if (openSwipeCell_ == cell) {
            openSwipeCell_.clear();
        }
        if (highlighted_ == cell) {
            setHighlightedRow(nullptr);
        }
    });
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    setBackgroundColor(style == Style::grouped ? QColor(0xF2, 0xF2, 0xF7) : QColor(Qt::white));
    verticalScrollBar()->setSingleStep(20);
    // updateScrollBar writes rounded values to the bar. Without the flag an offset of 10.4 would
    // set the bar to 10, come back through this slot and move the content to 10.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncingScrollBar_) {
            setContentOffset(QPointF(0, value));
        }
    });
}

TableView::~TableView() = default;

// Stores the pointer and asks nothing of it; the known sections and their counts stay as they were
// until reloadData.
void TableView::setDataSource(TableViewDataSource* dataSource)
{
    dataSource_ = dataSource;
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    delegate_ = delegate;
}

void TableView::setBackgroundColor(const QColor& color)
{
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, color);
    viewport()->setPalette(palette);
}

void TableView::setSeparatorStyle(SeparatorStyle style)
{
    separatorStyle_ = style;
    // Only cells on screen need the update here, as layoutContent sets the separators of each cell
    // it places.
    for (const auto& [path, cell] : cells_.visibleMap()) {
        cell->setSeparators(separatorsForRow(path));
    }
}

void TableView::setSeparatorColor(const QColor& color)
{
    separatorColor_ = color;
    setSeparatorStyle(separatorStyle_);
}

// In a grouped table of three rows, row 0 gets a top line and an inset bottom line, row 1 an inset
// bottom line, and row 2 a bottom line over the full width. A section with a single row gets the
// top line and the full bottom line.
TableViewCell::Separators TableView::separatorsForRow(const IndexPath& indexPath) const
{
    TableViewCell::Separators separators;
    if (separatorStyle_ == SeparatorStyle::none) {
        return separators;
    }
    separators.color = separatorColor_;
    separators.bottom = true;
    separators.bottomInset = kSeparatorInset;
    if (style_ == Style::grouped) {
        separators.top = indexPath.row == 0;
        if (indexPath.row == numberOfRows(indexPath.section) - 1) {
            separators.bottomInset = 0;
        }
    }
    return separators;
}

void TableView::setShowsVerticalScrollIndicator(bool shows)
{
    setVerticalScrollBarPolicy(shows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// ---- reuse ----

void TableView::registerCell(const QString& identifier, std::function<TableViewCell*()> factory)
{
    cells_.registerFactory(identifier, std::move(factory));
}

void TableView::registerHeaderFooter(const QString& identifier, std::function<TableViewHeaderFooterView*()> factory)
{
    sectionViews_.registerFactory(identifier, std::move(factory));
}

TableViewCell* TableView::dequeueReusableCell(const QString& identifier)
{
    return cells_.dequeue(identifier, viewport());
}

TableViewHeaderFooterView* TableView::dequeueReusableHeaderFooter(const QString& identifier)
{
    return sectionViews_.dequeue(identifier, viewport());
}

// Counts the cells that are direct children of the viewport, whether they are shown or hidden, so
// the result can exceed the number of visible rows.
int TableView::cellWidgetCount() const
{
    return int(viewport()->findChildren<TableViewCell*>(Qt::FindDirectChildrenOnly).size());
}

// ---- model ----

qreal TableView::estimateFor(const IndexPath& indexPath)
{
    // A negative height means "not given". Without a delegate a fixed rowHeight_ wins over the
    // general estimate; with one, a negative answer falls back to estimatedRowHeight_ and
    // rowHeight_ is not looked at.
    if (!delegate_) {
        return rowHeight_ >= 0 ? rowHeight_ : estimatedRowHeight_;
    }
    const qreal estimate = delegate_->estimatedHeightForRow(*this, indexPath);
    return estimate >= 0 ? estimate : estimatedRowHeight_;
}

// Needs a data source; the caller checks for it. Negative counts and heights become 0. Each row is
// asked for an estimate, so the cost grows with the row count, and the rows start unmeasured so
// that layoutContent asks for exact heights once they show.
TableView::Section TableView::makeSection(int section)
{
    Section result;
    const int rows = std::max(0, dataSource_->numberOfRows(*this, section));
    if (delegate_) {
        result.headerHeight = std::max<qreal>(0, delegate_->heightForHeader(*this, section));
        result.footerHeight = std::max<qreal>(0, delegate_->heightForFooter(*this, section));
    }
    std::vector<double> heights(std::size_t(rows), 0.0);
    for (int row = 0; row < rows; ++row) {
        heights[std::size_t(row)] = estimateFor(IndexPath { section, row });
    }
    result.rows.assign(std::move(heights));
    result.measured.assign(std::size_t(rows), false);
    return result;
}

// Must run after any change to a height or a row count, because the geometry methods read the tops
// without checking them. With a table header of 50 and sections of 100 and 200 the tops are 50 and
// 150, and the content height is 350.
void TableView::recomputeSectionTops()
{
    sectionTops_.resize(sections_.size());
    qreal y = tableHeaderHeight_;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        sectionTops_[i] = y;
        y += sections_[i].height();
    }
}

int TableView::numberOfRows(int section) const
{
    if (section < 0 || section >= int(sections_.size())) {
        return 0;
    }
    return int(sections_[std::size_t(section)].rows.size());
}

// The order matters: the swipe offset is read while its cell still shows the row, the sections are
// rebuilt before the swiped row is searched for in them, and leftover cells are hidden only after
// the layout had its chance to take them again.
void TableView::reloadData()
{
    keepSwipeThroughChange();
    // The views on screen are bound again where they are when their places still show views of
    // their kind (see ReusableViews::recycleShown); the others are hidden once the layout is done.
    cells_.recycleShown(cells_.visibleKeys());
    sectionViews_.recycleShown(sectionViews_.visibleKeys());
    sections_.clear();
    if (dataSource_) {
        const int count = std::max(0, dataSource_->numberOfSections(*this));
        sections_.reserve(std::size_t(count));
        for (int section = 0; section < count; ++section) {
            sections_.push_back(makeSection(section));
        }
    }
    // The selection is kept by index, not by content. When five rows become three, a selected row
    // 4 is cleared, while a selected row 2 stays selected even if it now shows other data.
    if (selected_ && (selected_->section >= numberOfSections() || selected_->row >= numberOfRows(selected_->section))) {
        selected_.reset();
    }
    followSwipeAfterChange();
    recomputeSectionTops();
    applyOffset(offsetY_, false);
    cells_.hideRecycledShown();
    sectionViews_.hideRecycledShown();
    dropSwipeUnlessShown();
}

void TableView::reloadRows(const std::vector<IndexPath>& indexPaths)
{
    // One path outside the table, or an empty list, turns the call into a full reload. The data
    // source is not asked for its counts here, so this is for rows whose content changed while
    // their number stayed the same.
    bool valid = !indexPaths.empty();
    for (const IndexPath& path : indexPaths) {
        if (path.section < 0 || path.section >= numberOfSections() || path.row < 0
            || path.row >= numberOfRows(path.section)) {
            valid = false;
            break;
        }
    }
    if (!valid || !dataSource_) {
        reloadData();
        return;
    }
    keepSwipeThroughChange();
    for (const IndexPath& path : indexPaths) {
        Section& section = sections_[std::size_t(path.section)];
        // Back to an estimate and unmeasured, so the layout below asks for the exact height of the
        // new content.
        section.rows.setHeight(std::size_t(path.row), estimateFor(path));
        section.measured[std::size_t(path.row)] = false;
    }
    // Each cell on screen is bound again where it is.
    cells_.recycleShown(indexPaths);
    followSwipeAfterChange();
    recomputeSectionTops();
    applyOffset(offsetY_, false);
    cells_.hideRecycledShown();
    dropSwipeUnlessShown();
}

// Paths are positions in the table after the insertion, so they are applied in ascending order.
// Into three rows, 3 and 4 are both valid, because inserting 3 first makes room for 4. A bad path
// ends in reloadData, which rebuilds the sections and so discards the insertions made before it.
void TableView::insertRows(std::vector<IndexPath> indexPaths)
{
    std::sort(indexPaths.begin(), indexPaths.end());
    for (const IndexPath& path : indexPaths) {
        if (!dataSource_ || path.section < 0 || path.section >= numberOfSections() || path.row < 0
            || path.row > numberOfRows(path.section)) {
            reloadData();
            return;
        }
        Section& section = sections_[std::size_t(path.section)];
        section.rows.insert(std::size_t(path.row), estimateFor(path));
        section.measured.insert(section.measured.begin() + path.row, false);
        // The selected row moves down for each row put at or above it. With row 2 selected,
        // inserting at 0 makes it 3 and inserting at 2 then makes it 4.
        if (selected_ && selected_->section == path.section && selected_->row >= path.row) {
            ++selected_->row;
        }
    }
    finishRowChange(indexPaths);
}

// The data source must already hold the new rows when insertRows or deleteRows is called, or the
// counts differ and everything is reloaded. dataSource_ is used without a test because the callers
// have checked it for each path in the list.
void TableView::finishRowChange(const std::vector<IndexPath>& indexPaths)
{
    // The height index has followed the change; the data source must tell the same counts.
    for (const IndexPath& path : indexPaths) {
        if (dataSource_->numberOfRows(*this, path.section) != numberOfRows(path.section)) {
            reloadData();
            return;
        }
    }
    // Shown views are keyed by the indexes from before the change, so all of them are recycled and
    // obtained again under the new ones. The swipe offset has to be saved before that.
    keepSwipeThroughChange();
    cells_.recycleAll();
    sectionViews_.recycleAll();
    followSwipeAfterChange();
    recomputeSectionTops();
    applyOffset(offsetY_, false);
    dropSwipeUnlessShown();
}

// Paths are positions before the deletion, so rows are erased from the last to the first and
// earlier indexes stay valid: 1 and 3 out of five rows erases 3, then 1. Duplicates are removed
// first, since a repeated path would erase its neighbour too.
void TableView::deleteRows(std::vector<IndexPath> indexPaths)
{
    std::sort(indexPaths.begin(), indexPaths.end());
    indexPaths.erase(std::unique(indexPaths.begin(), indexPaths.end()), indexPaths.end());
    for (auto it = indexPaths.rbegin(); it != indexPaths.rend(); ++it) {
        const IndexPath& path = *it;
        if (!dataSource_ || path.section < 0 || path.section >= numberOfSections() || path.row < 0
            || path.row >= numberOfRows(path.section)) {
            reloadData();
            return;
        }
        Section& section = sections_[std::size_t(path.section)];
        section.rows.erase(std::size_t(path.row));
        section.measured.erase(section.measured.begin() + path.row);
        // A deleted selection is cleared, and one below the deleted row moves up. With row 4
        // selected, deleting 3 and 1 leaves it at 3 and then at 2.
        if (selected_ && selected_->section == path.section) {
            if (selected_->row == path.row) {
                selected_.reset();
            } else if (selected_->row > path.row) {
                --selected_->row;
            }
        }
    }
    finishRowChange(indexPaths);
}

// ---- selection ----

void TableView::selectRow(const IndexPath& indexPath)
{
    // Either row may be off screen and have no cell. The index alone is then enough, because
    // obtainCell applies the selection when the row gets a cell. The delegate is not told here;
    // the tap handling does that itself.
    if (selected_) {
        if (TableViewCell* cell = cellForRow(*selected_)) {
            cell->setSelected(false);
        }
    }
    selected_ = indexPath;
    if (TableViewCell* cell = cellForRow(indexPath)) {
        cell->setSelected(true);
    }
}

void TableView::deselectRow(const IndexPath& indexPath)
{
    // Also returns when nothing is selected, since an empty selection differs from every path.
    if (selected_ != indexPath) {
        return;
    }
    selected_.reset();
    if (TableViewCell* cell = cellForRow(indexPath)) {
        cell->setSelected(false);
    }
}

// The target is the row's position once it has been taken out of its old place. The data source
// must have made the move already, as its counts are compared below.
void TableView::moveRow(const IndexPath& from, const IndexPath& to)
{
    // The extra place allows appending to another section. With three rows in the target section,
    // a move within it can end at row 2 at most, while a row from elsewhere may go to 3.
    const auto inTable = [this](const IndexPath& path, int extra) {
        return path.section >= 0 && path.section < numberOfSections() && path.row >= 0
            && path.row < numberOfRows(path.section) + extra;
    };
    if (!dataSource_ || !inTable(from, 0) || !inTable(to, from.section == to.section ? 0 : 1)) {
        reloadData();
        return;
    }
    Section& source = sections_[std::size_t(from.section)];
    // The height and its measured flag travel with the row, so it keeps its size and need not be
    // measured again. Both are read before the erase removes them.
    const qreal height = source.rows.height(std::size_t(from.row));
    const bool measured = source.measured[std::size_t(from.row)];
    source.rows.erase(std::size_t(from.row));
    source.measured.erase(source.measured.begin() + from.row);
    Section& target = sections_[std::size_t(to.section)];
    target.rows.insert(std::size_t(to.row), height);
    target.measured.insert(target.measured.begin() + to.row, measured);
    if (dataSource_->numberOfRows(*this, from.section) != numberOfRows(from.section)
        || dataSource_->numberOfRows(*this, to.section) != numberOfRows(to.section)) {
        reloadData();
        return;
    }
    // Every other row of the two sections keeps its cell under its new index.
    const auto follow = [&from, &to](const IndexPath& path) { return indexPathAfterMove(path, from, to); };
    // The shown cells get new keys instead of going to the pool, so a swiped cell keeps its offset
    // and nothing has to be saved first as in the other changes.
    cells_.rekey(follow);
    if (selected_) {
        selected_ = follow(*selected_);
    }
    followSwipeAfterChange();
    recomputeSectionTops();
    applyOffset(offsetY_, false);
    dropSwipeUnlessShown();
}

void TableView::reloadSectionHeaders(const std::vector<int>& sections)
{
    // A different number of sections means the stored indexes no longer fit, hence the full
    // reload. Row counts are not compared. Sections outside the table are skipped, and without a
    // delegate the stored header heights stay.
    if (!dataSource_ || dataSource_->numberOfSections(*this) != numberOfSections()) {
        reloadData();
        return;
    }
    std::vector<SectionViewKey> headers;
    for (const int section : sections) {
        if (section < 0 || section >= numberOfSections()) {
            continue;
        }
        if (delegate_) {
            sections_[std::size_t(section)].headerHeight = std::max<qreal>(0,
                                                                           delegate_->heightForHeader(*this, section));
        }
        // The second part of the key tells the kinds apart: false for a header, true for a footer.
        headers.push_back({ section, false });
    }
    sectionViews_.recycleShown(std::move(headers));
    recomputeSectionTops();
    applyOffset(offsetY_, false);
    sectionViews_.hideRecycledShown();
}

// ---- geometry ----

qreal TableView::contentHeight() const
{
    if (sections_.empty()) {
        return tableHeaderHeight_;
    }
    return sectionTops_.back() + sections_.back().height();
}

QSizeF TableView::contentSize() const
{
    return QSizeF(viewport()->width(), contentHeight());
}

// A top inset is reached by scrolling to a negative offset: with an inset of 64 the resting offset
// is -64, which places the start of the content 64 below the viewport's top.
qreal TableView::minOffset() const
{
    return -inset_.top();
}

// Content shorter than the viewport would give a limit below minOffset, and std::clamp needs its
// bounds in order. Content of 300 in a viewport of 600 without insets gives max(0, -300) = 0, so
// the table does not scroll.
qreal TableView::maxOffset() const
{
    return std::max(minOffset(), contentHeight() + inset_.bottom() - viewport()->height());
}

// The result is in content coordinates; subtract offsetY_ to get a place in the viewport. An
// unknown path gives a null rectangle, which layoutContent uses to tell that its anchor row is
// gone.
QRectF TableView::rectForRow(const IndexPath& indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= numberOfSections() || indexPath.row < 0
        || indexPath.row >= numberOfRows(indexPath.section)) {
        return {};
    }
    const Section& section = sections_[std::size_t(indexPath.section)];
    const qreal y = sectionTops_[std::size_t(indexPath.section)] + section.headerHeight
        + section.rows.top(std::size_t(indexPath.row));
    return QRectF(0, y, viewport()->width(), section.rows.height(std::size_t(indexPath.row)));
}

QRectF TableView::rectForHeader(int section) const
{
    if (section < 0 || section >= numberOfSections()) {
        return {};
    }
    return QRectF(0, sectionTops_[std::size_t(section)], viewport()->width(),
                  sections_[std::size_t(section)].headerHeight);
}

std::optional<IndexPath> TableView::indexPathForRow(const QPointF& viewportPoint) const
{
    // From viewport to content coordinates. With a section header of 30 and two rows of 40 at the
    // top of the content, y = 20 hits no row and y = 75 lies 45 into the rows, which is row 1.
    const qreal y = viewportPoint.y() + offsetY_;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        const qreal rowsTop = sectionTops_[s] + section.headerHeight;
        // The sections before this one have been passed, so the point lies on this header, on the
        // footer before it or on the table header.
        if (y < rowsTop) {
            return std::nullopt;
        }
        if (y < rowsTop + section.rows.total()) {
            return IndexPath { int(s), int(section.rows.rowAt(y - rowsTop)) };
        }
    }
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPath(const TableViewCell* cell) const
{
    return cells_.keyOf(cell);
}

TableViewCell* TableView::cellForRow(const IndexPath& indexPath) const
{
    return cells_.visible(indexPath);
}

std::vector<TableViewCell*> TableView::visibleCells() const
{
    return cells_.visibleViews();
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const
{
    return cells_.visibleKeys();
}

TableViewHeaderFooterView* TableView::headerView(int section) const
{
    return sectionViews_.visible({ section, false });
}

TableViewHeaderFooterView* TableView::footerView(int section) const
{
    return sectionViews_.visible({ section, true });
}

// Paths come out in ascending order, and the binary search in layoutContent relies on that. Rows
// that merely touch `top` or `bottom` with an edge are left out.
std::vector<IndexPath> TableView::rowsBetween(qreal top, qreal bottom) const
{
    std::vector<IndexPath> result;
    // Sections are few next to rows; the first one that reaches `top` is found by bisection.
    auto first = std::upper_bound(sectionTops_.begin(), sectionTops_.end(), top);
    // The bisection finds the first section that starts below `top`, so the one before it contains
    // `top`. With tops of 50 and 150 and `top` at 120 it finds section 1 and steps back to 0. If
    // no section starts at or above `top`, the walk begins at section 0.
    std::size_t s = first == sectionTops_.begin() ? 0 : std::size_t(first - sectionTops_.begin()) - 1;
    for (; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        const qreal rowsTop = sectionTops_[s] + section.headerHeight;
        if (rowsTop >= bottom) {
            break;
        }
        // Only the header or footer of this section can be in range here, but later sections may
        // still have rows in it, so the walk goes on.
        if (section.rows.size() == 0 || rowsTop + section.rows.total() <= top) {
            continue;
        }
        std::size_t row = top > rowsTop ? section.rows.rowAt(top - rowsTop) : 0;
        qreal y = rowsTop + section.rows.top(row);
        for (; row < section.rows.size() && y < bottom; ++row) {
            result.push_back(IndexPath { int(s), int(row) });
            y += section.rows.height(row);
        }
    }
    return result;
}

// ---- scrolling ----

void TableView::setContentOffset(const QPointF& offset)
{
    // The x part is ignored. The delegate hears of the call even when clamping leaves the offset
    // where it was.
    applyOffset(offset.y(), true);
}

// The inset moves both scroll limits, so the current offset is clamped anew: a table resting at
// -64 goes to 0 when its top inset is removed.
void TableView::setContentInset(const QMarginsF& inset)
{
    inset_ = inset;
    applyOffset(offsetY_, true);
}

// Pass false for `notify` after a change of content or size, so that the delegate is told only if
// the offset really moved.
void TableView::applyOffset(qreal y, bool notify)
{
    const qreal previous = offsetY_;
    offsetY_ = std::clamp(y, minOffset(), maxOffset());
    // Real scrolling closes the swipe and clears the highlight. This is decided before the layout,
    // so a correction of the offset made there, which keeps rows in place on screen, does not
    // close a swipe.
    if (offsetY_ != previous) {
        closeOpenSwipe();
        setHighlightedRow(nullptr);
    }
    layoutContent();
    // The offset is compared again because layoutContent may have moved it while replacing
    // estimates with exact heights.
    if (notify || offsetY_ != previous) {
        if (delegate_) {
            delegate_->didScroll(*this);
        }
        emit scrolled();
    }
}

void TableView::updateScrollBar()
{
    // The flag must be set before setRange, which can change the bar's value by itself and emit
    // valueChanged. Rounding the limits outwards lets the whole-number range cover fractional
    // offsets: -10.5 to 200.3 becomes -11 to 201.
    syncingScrollBar_ = true;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(int(std::floor(minOffset())), int(std::ceil(maxOffset())));
    bar->setPageStep(std::max(1, viewport()->height()));
    bar->setValue(pixel(offsetY_));
    syncingScrollBar_ = false;
}

// At most one cell is lit; the former one is switched off first. A null cell just clears the
// highlight.
void TableView::setHighlightedRow(TableViewCell* cell)
{
    if (highlighted_ == cell) {
        return;
    }
    if (highlighted_) {
        highlighted_->setHighlighted(false);
    }
    highlighted_ = cell;
    if (cell) {
        cell->setHighlighted(true);
    }
}

// Prefer this to reading openSwipeCell_ where the swipe may have closed on its own: a cell that is
// no longer open is forgotten here, together with its swiped row.
TableViewCell* TableView::openSwipe()
{
    if (openSwipeCell_ && !openSwipeCell_->isSwipeOpen()) {
        // Closed by one of its buttons (or from code).
        openSwipeCell_.clear();
        swipedRow_.reset();
    }
    return openSwipeCell_;
}

void TableView::closeOpenSwipe()
{
    // Forgotten even when no cell is open; otherwise restoreSwipe would open the row again on the
    // next cell made for it.
    swipedRow_.reset();
    if (openSwipeCell_) {
        openSwipeCell_->hideSwipe();
        openSwipeCell_.clear();
    }
}

// Only a row with an identity can be found again after a change. Without one swipedRow_ stays
// empty, and keepSwipeThroughChange closes the swipe at the next change.
void TableView::beginSwipe(const IndexPath& path, const TableViewCell& cell)
{
    std::shared_ptr<const void> identity = dataSource_ ? dataSource_->rowIdentity(*this, path) : nullptr;
    if (identity) {
        swipedRow_ = SwipedRow { path, identity, cell.swipeOffset() };
    } else {
        swipedRow_.reset();
    }
}

// Call this before any cell is recycled, as the current offset is read from the cell. During a
// drag that cell is the pressed one, because openSwipeCell_ is set for it only on release.
void TableView::keepSwipeThroughChange()
{
    const bool dragging = dragMode_ == DragMode::swipe && press_;
    TableViewCell* cell = dragging ? press_->cell.data() : openSwipe();
    if (!swipedRow_ || !cell) {
        // Rows the data source does not tell apart close.
        closeOpenSwipe();
        return;
    }
    swipedRow_->offset = cell->swipeOffset();
}

// Call this once the sections match the data source again, since the search walks their counts.
void TableView::followSwipeAfterChange()
{
    if (!swipedRow_) {
        return;
    }
    // The identity is held weakly. When its object is gone the lock gives null and the row counts
    // as removed without a search.
    const std::shared_ptr<const void> identity = swipedRow_->identity.lock();
    const std::optional<IndexPath> found = identity && dataSource_ ? rowWithIdentity(identity, swipedRow_->path)
                                                                   : std::nullopt;
    if (found) {
        swipedRow_->path = *found;
        return;
    }
    // The row left the list.
    closeOpenSwipe();
    // The drag mode stays `swipe` with no cell to move, so the rest of the gesture does nothing
    // and its release is not taken for a tap.
    if (dragMode_ == DragMode::swipe && press_) {
        press_->cell.clear();
    }
}

// Runs for each cell newly obtained by the layout. If the drag is still going on, the press is
// pointed at the new cell while its start values stay, so the next move continues from where the
// pointer is.
void TableView::restoreSwipe(const IndexPath& path, TableViewCell* cell)
{
    if (!swipedRow_ || swipedRow_->path != path) {
        return;
    }
    cell->setSwipeOffset(swipedRow_->offset);
    if (dragMode_ == DragMode::swipe && press_) {
        press_->cell = cell;
        press_->row = path;
    } else if (cell->isSwipeOpen()) {
        openSwipeCell_ = cell;
    }
}

// Call this after the layout, when it is known which rows have cells. A swiped row pushed out of
// view has no cell to hold its buttons open, so the swipe ends.
void TableView::dropSwipeUnlessShown()
{
    if (swipedRow_ && !cells_.visible(swipedRow_->path)) {
        closeOpenSwipe();
        if (dragMode_ == DragMode::swipe && press_) {
            press_->cell.clear();
        }
    }
}

// Needs a data source. The old position is tried first because many changes leave the row there;
// otherwise each row may be asked for its identity, which costs time in long lists.
std::optional<IndexPath> TableView::rowWithIdentity(const std::shared_ptr<const void>& identity, const IndexPath& hint)
{
    const auto matches = [&](const IndexPath& path) { return dataSource_->rowIdentity(*this, path) == identity; };
    if (hint.section >= 0 && hint.section < numberOfSections() && hint.row >= 0 && hint.row < numberOfRows(hint.section)
        && matches(hint)) {
        return hint;
    }
    for (int section = 0; section < numberOfSections(); ++section) {
        for (int row = 0; row < numberOfRows(section); ++row) {
            if (matches({ section, row })) {
                return IndexPath { section, row };
            }
        }
    }
    return std::nullopt;
}

// ---- layout ----

TableViewCell* TableView::obtainCell(const IndexPath& indexPath, std::vector<IndexPath>& created)
{
    if (TableViewCell* shown = cells_.visible(indexPath)) {
        return shown;
    }
    // A plain empty cell stands in when the data source gives none, so callers can use the result
    // without a null test.
    TableViewCell* cell = dataSource_ ? dataSource_->cellForRow(*this, indexPath) : nullptr;
    if (!cell) {
        cell = new TableViewCell(viewport());
    }
    if (cell->parentWidget() != viewport()) {
        cell->setParent(viewport());
    }
    // Set both ways, because a reused cell may still carry the state of its earlier row.
    cell->setSelected(selected_ == indexPath);
    restoreSwipe(indexPath, cell);
    cells_.setVisible(indexPath, cell);
    // Remembered so that layoutContent can announce the cell to the delegate after everything is
    // placed.
    created.push_back(indexPath);
    return cell;
}

void TableView::layoutContent()
{
    // The data source and the delegate are called during the layout and may call back into the
    // table. A nested layout would work on rows that are only half placed, so it returns at once.
    if (inLayout_) {
        return;
    }
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        // Hidden by its owner (the other of two views of a list): no row shows, so none is made or
        // bound until the table shows again. Its size is no guide either: Qt hands a hidden scroll
        // area its size only when something sends it the pending resize (a render of any view of
        // the window, a queued change of the scroll range), so rows placed now would be made at
        // moments that depend on what else the window draws.
        layoutWhenShown_ = true;
        return;
    }
    layoutWhenShown_ = false;
    inLayout_ = true;
    const int width = viewport()->width();
    const qreal height = viewport()->height();
    if (width != measuredWidth_) {
        // Heights may depend on the width: ask again for each row as it shows.
        for (Section& section : sections_) {
            std::fill(section.measured.begin(), section.measured.end(), false);
        }
        measuredWidth_ = width;
    }

    // Measure the rows that show. A row above the first one shown before keeps that row in
    // place on screen, so the content does not jump when estimates turn into real heights.
    std::vector<IndexPath> created;
    std::optional<IndexPath> anchor;
    qreal anchorScreenY = 0;
    if (!cells_.isEmpty()) {
        anchor = cells_.visibleMap().begin()->first;
        anchorScreenY = rectForRow(*anchor).y() - offsetY_;
        // The row of the first cell may no longer exist after a change; then there is nothing to
        // hold in place and only the clamp applies.
        if (rectForRow(*anchor).isNull()) {
            anchor.reset();
        }
    }
    std::vector<IndexPath> visible;
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        visible = rowsBetween(offsetY_, offsetY_ + height);
        bool changed = false;
        for (const IndexPath& path : visible) {
            Section& section = sections_[std::size_t(path.section)];
            // Measured rows are skipped, so a further pass asks only about rows that the last
            // height changes brought into view.
            if (section.measured[std::size_t(path.row)]) {
                continue;
            }
            qreal exact = delegate_ ? delegate_->heightForRow(*this, path) : rowHeight_;
            // A negative height asks the cell itself, so the cell has to exist before it is
            // placed. It is registered as visible, and the placement below finds it again instead
            // of making another.
            if (exact < 0) {
                exact = obtainCell(path, created)->heightForWidth(width);
            }
            exact = std::max<qreal>(0, exact);
            section.measured[std::size_t(path.row)] = true;
            if (exact != section.rows.height(std::size_t(path.row))) {
                section.rows.setHeight(std::size_t(path.row), exact);
                changed = true;
            }
        }
        if (!changed) {
            break;
        }
        recomputeSectionTops();
        // Example: the anchor is at 500 and the offset at 480, so it shows at 20. If a row above
        // it grows from 44 to 60 the anchor moves to 516 and the offset to 496, and the row still
        // shows at 20. The clamp follows because the content may have become shorter.
        if (anchor) {
            offsetY_ = rectForRow(*anchor).y() - anchorScreenY;
        }
        offsetY_ = std::clamp(offsetY_, minOffset(), maxOffset());
    }

    // Rows that left go back to the pool; rows that came get cells.
    cells_.recycleUnless(
        [&visible](const IndexPath& path) { return std::binary_search(visible.begin(), visible.end(), path); });
    for (const IndexPath& path : visible) {
        TableViewCell* cell = obtainCell(path, created);
        const QRectF rect = rectForRow(path);
        // Both edges are rounded and the height is their difference, so neighbours share an edge.
        // Rows of 10.4 at offset 0 cover 0 to 10 and 10 to 21; rounding the heights instead would
        // let gaps or overlaps build up.
        const int top = pixel(rect.top() - offsetY_);
        const int bottom = pixel(rect.bottom() - offsetY_);
        cell->setGeometry(0, top, width, bottom - top);
        cell->setSeparators(separatorsForRow(path));
        cell->show();
    }

    if (tableHeaderView_) {
        tableHeaderView_->setGeometry(0, pixel(-offsetY_), width, pixel(tableHeaderHeight_));
    }
    // Each call raises the views it places, so the order sets the stacking: footers above cells,
    // headers above footers, and the overlays last of all.
    layoutSectionViews(false);
    layoutSectionViews(true);
    placeBackgroundAndOverlays();
    updateScrollBar();
    inLayout_ = false;

    // Tell about rows that came into view only now that the table is consistent: the delegate
    // may change the table in turn (load the next page).
    if (delegate_) {
        // Each cell is looked up again, since a row measured in an early pass may have left the
        // view, and an earlier call in this loop may have changed the table. inLayout_ is already
        // false, so such a change is laid out at once.
        for (const IndexPath& path : created) {
            if (TableViewCell* cell = cells_.visible(path)) {
                delegate_->willDisplayCell(*this, *cell, path);
            }
        }
    }
}

void TableView::layoutSectionViews(bool headers)
{
    const int width = viewport()->width();
    const qreal top = offsetY_;
    const qreal bottom = offsetY_ + viewport()->height();
    std::vector<SectionViewKey> kept;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        const qreal sectionTop = sectionTops_[s];
        const qreal sectionBottom = sectionTop + section.height();
        const qreal viewHeight = headers ? section.headerHeight : section.footerHeight;
        // A height of 0 means the section has no such view, and then the delegate is not asked for
        // one.
        if (viewHeight <= 0 || sectionBottom <= top || sectionTop >= bottom) {
            continue;
        }
        qreal y = headers ? sectionTop : sectionBottom - section.footerHeight;
        // The upper bound lets the end of the section push the header out. With a section from 0
        // to 500, a header of 30 and no footer or inset, offset 200 puts the header at 200, the
        // viewport's top; offset 480 holds it at 470, so it shows at -10.
        if (headers && style_ == Style::plain) {
            // Plain tables keep the header of the section at the top pinned while it scrolls.
            y = std::clamp(top + inset_.top(), sectionTop, sectionBottom - section.headerHeight - section.footerHeight);
        }
        // A section can be in view while its own header or footer is not, so the view's final
        // place is tested separately.
        if (y + viewHeight <= top || y >= bottom) {
            continue;
        }
        const SectionViewKey key { int(s), !headers };
        TableViewHeaderFooterView* view = sectionViews_.visible(key);
        if (!view && delegate_) {
            view = headers ? delegate_->viewForHeader(*this, int(s)) : delegate_->viewForFooter(*this, int(s));
        }
        if (!view) {
            continue;
        }
        if (view->parentWidget() != viewport()) {
            view->setParent(viewport());
        }
        const int viewTop = pixel(y - offsetY_);
        view->setGeometry(0, viewTop, width, pixel(y + viewHeight - offsetY_) - viewTop);
        view->show();
        view->raise();
        sectionViews_.setVisible(key, view);
        kept.push_back(key);
    }
    // Views of the other kind stay; those of this kind that no longer show go to the pool.
    sectionViews_.recycleUnless([&kept, headers](const SectionViewKey& key) {
        // True for the other kind: in the header pass footer keys have `second` true and are kept,
        // and in the footer pass the same holds for header keys.
        return key.second == headers || std::find(kept.begin(), kept.end(), key) != kept.end();
    });
}

// Repeated after each layout, because cells and section views placed in between may have changed
// the stacking. Overlays are raised in list order, so the one added last ends on top.
void TableView::placeBackgroundAndOverlays()
{
    if (backgroundView_) {
        backgroundView_->setGeometry(viewport()->rect());
        backgroundView_->lower();
    }
    for (const auto& overlay : overlays_) {
        if (overlay) {
            overlay->raise();
        }
    }
}

// The table takes the view over and deletes the former one once control is back in the event loop.
// Passing the same view again just changes its height; null removes the header and its space.
void TableView::setTableHeaderView(QWidget* view, qreal height)
{
    if (tableHeaderView_ && tableHeaderView_ != view) {
        tableHeaderView_->deleteLater();
    }
    tableHeaderView_ = view;
    tableHeaderHeight_ = view ? std::max<qreal>(0, height) : 0;
    if (view) {
        view->setParent(viewport());
        view->show();
    }
    recomputeSectionTops();
    applyOffset(offsetY_, false);
}

// Takes ownership like setTableHeaderView, but has no effect on the content height, so no new
// layout is needed.
void TableView::setBackgroundView(QWidget* view)
{
    if (backgroundView_ && backgroundView_ != view) {
        backgroundView_->deleteLater();
    }
    backgroundView_ = view;
    if (view) {
        view->setParent(viewport());
        view->show();
    }
    placeBackgroundAndOverlays();
}

void TableView::addOverlayView(QWidget* view)
{
    if (!view) {
        return;
    }
    view->setParent(viewport());
    view->show();
    view->raise();
    overlays_.append(view);
}

// The overlay is taken out of the viewport but not deleted, so it belongs to the caller again. A
// widget that has since moved to another parent is only dropped from the list.
void TableView::removeOverlayView(QWidget* view)
{
    overlays_.removeAll(view);
    if (view && view->parentWidget() == viewport()) {
        view->hide();
        view->setParent(nullptr);
    }
}

QList<QWidget*> TableView::overlayViews() const
{
    QList<QWidget*> result;
    for (const auto& overlay : overlays_) {
        if (overlay) {
            result.append(overlay.data());
        }
    }
    return result;
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (!viewport()->updatesEnabled()) {
        // Qt hands a hidden list its pending resize with updates off for that one widget (before a
        // render, a graphics effect's picture) and switches them on again without telling the
        // children: cells made now would stay unpainted. They are placed on the next pass instead.
        QMetaObject::invokeMethod(
            this, [this] { applyOffset(offsetY_, false); }, Qt::QueuedConnection);
        return;
    }
    // A new width makes layoutContent measure the rows again, and a new height moves the lower
    // scroll limit.
    applyOffset(offsetY_, false);
}

void TableView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Catches up on the changes that layoutContent put off while the table was hidden.
    if (layoutWhenShown_) {
        applyOffset(offsetY_, false);
    }
}

// ---- pointer ----

bool TableView::viewportEvent(QEvent* event)
{
    // A press starts with no drag mode. The first move that qualifies picks swipe, scroll or
    // hand-off, and that mode then holds until the release or until the press is taken away.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            break;
        }
        // Moves are measured against these start values rather than added up step by step, so
        // content and pointer stay in step even after the offset was held at a limit.
        Press press;
        press.position = mouse->position();
        press.row = indexPathForRow(press.position);
        press.offsetY = offsetY_;
        press.cell = press.row ? cellForRow(*press.row) : nullptr;
        press.swipeStart = press.cell ? press.cell->swipeOffset() : 0;
        press_ = press;
        dragMode_ = DragMode::none;
        handOff_.cancel();
        // A press that only closes open swipe buttons does not light its row.
        setHighlightedRow(openSwipe() ? nullptr : press.cell.data());
        return true;
    }
    case QEvent::MouseMove: {
        if (!press_) {
            break;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragMode_ == DragMode::handedOff) {
            handOff_.move(*mouse);
            return true;
        }
        const QPointF delta = mouse->position() - press_->position;
        if (dragMode_ == DragMode::none) {
            // The longer axis wins and a tie goes to vertical: (10, 9) is horizontal, (10, 10) is
            // vertical, and (8, 3) is neither yet.
            const bool horizontal = std::abs(delta.x()) > kDragThreshold && std::abs(delta.x()) > std::abs(delta.y());
            const bool vertical = std::abs(delta.y()) > kDragThreshold && std::abs(delta.y()) >= std::abs(delta.x());
            TableViewCell* cell = press_->cell;
            // The hand-off is offered only on the first move past the threshold. If it is refused,
            // the same press can still become a scroll or a swipe, but it is not offered again.
            const bool firstMove = !press_->moved;
            press_->moved = press_->moved || horizontal || vertical;
            // Dragging left reveals the buttons; dragging right counts only when they are already
            // open. Another row's open swipe is closed first, so that one row at a time shows its
            // buttons.
            if (horizontal && cell && cell->hasSwipeButtons() && (delta.x() < 0 || cell->isSwipeOpen())) {
                if (openSwipe() && openSwipeCell_ != cell) {
                    closeOpenSwipe();
                }
                dragMode_ = DragMode::swipe;
                beginSwipe(*press_->row, *cell);
            } else if (vertical) {
                dragMode_ = DragMode::scroll;
            } else if (horizontal && firstMove && !openSwipe()
                       && handOff_.begin(viewport(), press_->position, *mouse, Qt::Horizontal)) {
                // Sideways over a row without buttons: the pager around the table turns.
                dragMode_ = DragMode::handedOff;
            }
            if (press_->moved) {
                setHighlightedRow(nullptr);
            }
            if (dragMode_ == DragMode::handedOff) {
                return true;
            }
        }
        // The cell may be gone when a change during the drag removed its row; the move is then
        // swallowed.
        if (dragMode_ == DragMode::swipe && press_->cell) {
            press_->cell->setSwipeOffset(press_->swipeStart + delta.x());
        } else if (dragMode_ == DragMode::scroll) {
            // A press at y = 300 with offset 100 that moves to 250 gives 100 + 50 = 150: content
            // follows the pointer upwards.
            setContentOffset(QPointF(0, press_->offsetY - delta.y()));
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!press_) {
            break;
        }
        const Press press = *press_;
        const DragMode mode = dragMode_;
        // The press is ended before the delegate is called, so a reload from there does not find a
        // drag under way. The copies above carry the rest of this case.
        press_.reset();
        dragMode_ = DragMode::none;
        setHighlightedRow(nullptr);
        if (mode == DragMode::handedOff) {
            handOff_.end(*static_cast<QMouseEvent*>(event));
            return true;
        }
        if (mode == DragMode::swipe) {
            if (press.cell) {
                press.cell->settleSwipe();
                // An open row keeps its swipedRow_, which lets later changes carry the swipe
                // along; one that settled closed is forgotten.
                if (press.cell->isSwipeOpen()) {
                    openSwipeCell_ = press.cell;
                } else {
                    swipedRow_.reset();
                }
            }
            return true;
        }
        if (mode == DragMode::none) {
            if (openSwipe()) {
                // A tap while a row shows its buttons only closes them.
                closeOpenSwipe();
                return true;
            }
            if (press.moved) {
                return true; // a drag is never a tap
            }
            const auto row = indexPathForRow(static_cast<QMouseEvent*>(event)->position());
            // A tap counts only if it ends on the row where it began. The row is selected before
            // the delegate is told, so the delegate can deselect it in turn.
            if (row && row == press.row) {
                selectRow(*row);
                if (delegate_) {
                    delegate_->didSelectRow(*this, *row);
                }
            }
        }
        return true;
    }
    case QEvent::UngrabMouse:
    case QEvent::Hide:
        // The press was taken away (a popup, the window hidden): it ends without a tap.
        press_.reset();
        dragMode_ = DragMode::none;
        setHighlightedRow(nullptr);
        handOff_.cancel();
        break;
    default: break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace ui
