/*
 * Scrolls a list of sections and rows, keeping cell widgets just for the rows in view and
 * recycling them through pools keyed by identifier. The data source supplies counts and cells, the
 * delegate heights and section views; row heights begin as estimates and turn exact as rows show.
 * After a change to the model, recomputeSectionTops must run before applyOffset, which clamps the
 * offset and calls layoutContent to measure and place everything. Positions are kept in content
 * coordinates, and subtracting m_offsetY gives the place in the viewport. Mouse events on the
 * viewport become scrolling, row swipes or taps.
 */
#include "TableView.h"

#include "TableViewCell.h"
#include "TableViewDataSource.h"
#include "TableViewDelegate.h"
#include "TableViewHeaderFooterView.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// The pointer must travel further than this along one axis before a press turns into a drag.
constexpr qreal kDragThreshold = 8;
// Bounds the measure-and-repeat loop in layoutContent, where new heights can keep bringing new
// rows into view.
constexpr int kMaxLayoutPasses = 4;

int pixel(qreal value)
{
    return int(std::lround(value));
}
} // namespace

TableView::TableView(Style style, QWidget *parent) : QAbstractScrollArea(parent), m_style(style)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    setBackgroundColor(style == Style::grouped ? QColor(0xF2, 0xF2, 0xF7) : QColor(Qt::white));
    verticalScrollBar()->setSingleStep(20);
    // The flag tells the user's scrolling from updateScrollBar's own writes. Without it the bar's
    // whole-number value would come back and overwrite a fractional offset.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_syncingScrollBar) {
            setContentOffset(QPointF(0, value));
        }
    });
}

TableView::~TableView() = default;

void TableView::setDataSource(TableViewDataSource *dataSource)
{
    // Only stores the pointer; the sections are not read until reloadData runs.
    m_dataSource = dataSource;
}

void TableView::setDelegate(TableViewDelegate *delegate)
{
    m_delegate = delegate;
}

void TableView::setBackgroundColor(const QColor &color)
{
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, color);
    viewport()->setPalette(palette);
}

void TableView::setShowsVerticalScrollIndicator(bool shows)
{
    setVerticalScrollBarPolicy(shows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// ---- reuse ----

void TableView::registerCell(const QString &identifier, std::function<TableViewCell *()> factory)
{
    m_cellFactories.insert(identifier, std::move(factory));
}

void TableView::registerHeaderFooter(const QString &identifier,
                                     std::function<TableViewHeaderFooterView *()> factory)
{
    m_headerFactories.insert(identifier, std::move(factory));
}

// Takes the most recently pooled cell, or else builds one with the registered factory; an
// unregistered identifier gives null. A pooled cell is still a hidden child of the viewport, and
// layoutContent shows it again.
TableViewCell *TableView::dequeueReusableCell(const QString &identifier)
{
    auto pooled = m_cellPool.find(identifier);
    if (pooled != m_cellPool.end() && !pooled->isEmpty()) {
        TableViewCell *cell = pooled->takeLast();
        cell->prepareForReuse();
        return cell;
    }
    const auto factory = m_cellFactories.constFind(identifier);
    if (factory == m_cellFactories.constEnd()) {
        return nullptr;
    }
    TableViewCell *cell = (*factory)();
    cell->setParent(viewport());
    // Stamped on the cell so that enqueueCell can find the right pool when the row leaves.
    cell->setReuseIdentifier(identifier);
    return cell;
}

TableViewHeaderFooterView *TableView::dequeueReusableHeaderFooter(const QString &identifier)
{
    auto pooled = m_headerPool.find(identifier);
    if (pooled != m_headerPool.end() && !pooled->isEmpty()) {
        TableViewHeaderFooterView *view = pooled->takeLast();
        view->prepareForReuse();
        return view;
    }
    const auto factory = m_headerFactories.constFind(identifier);
    if (factory == m_headerFactories.constEnd()) {
        return nullptr;
    }
    TableViewHeaderFooterView *view = (*factory)();
    view->setParent(viewport());
    view->setReuseIdentifier(identifier);
    return view;
}

void TableView::enqueueCell(TableViewCell *cell)
{
    // Forgotten here, or the cell would still count as the open one after being reused for another
    // row.
    if (m_openSwipeCell == cell) {
        m_openSwipeCell.clear();
    }
    cell->hide();
    // A cell without a registered identifier could never be dequeued again, so it is deleted
    // instead of pooled.
    if (!cell->reuseIdentifier().isEmpty() && m_cellFactories.contains(cell->reuseIdentifier())) {
        m_cellPool[cell->reuseIdentifier()].append(cell);
    } else {
        cell->deleteLater();
    }
}

void TableView::enqueueHeaderFooter(TableViewHeaderFooterView *view)
{
    view->hide();
    if (!view->reuseIdentifier().isEmpty() && m_headerFactories.contains(view->reuseIdentifier())) {
        m_headerPool[view->reuseIdentifier()].append(view);
    } else {
        view->deleteLater();
    }
}

// Empties the maps as well as the screen, so the next layout asks the data source and delegate for
// views afresh. Needed whenever the stored paths may no longer name the same rows.
void TableView::recycleAll()
{
    for (auto &[path, cell] : m_visibleCells) {
        enqueueCell(cell);
    }
    m_visibleCells.clear();
    for (auto &[section, view] : m_visibleHeaders) {
        enqueueHeaderFooter(view);
    }
    m_visibleHeaders.clear();
    for (auto &[section, view] : m_visibleFooters) {
        enqueueHeaderFooter(view);
    }
    m_visibleFooters.clear();
}

int TableView::cellWidgetCount() const
{
    // Pooled cells are hidden but remain children of the viewport, so they are counted too.
    return int(viewport()->findChildren<TableViewCell *>(Qt::FindDirectChildrenOnly).size());
}

// ---- model ----

qreal TableView::estimateFor(const IndexPath &indexPath)
{
    // A negative height means "not given". Without a delegate the fixed row height comes first,
    // then the general estimate; with one, m_rowHeight is not consulted here.
    if (!m_delegate) {
        return m_rowHeight >= 0 ? m_rowHeight : m_estimatedRowHeight;
    }
    const qreal estimate = m_delegate->estimatedHeightForRow(*this, indexPath);
    return estimate >= 0 ? estimate : m_estimatedRowHeight;
}

// Needs a data source. Negative counts and heights are raised to zero, and every row starts with
// an estimate marked as not measured, which makes layoutContent ask for the real height once the
// row shows.
TableView::Section TableView::makeSection(int section)
{
    Section result;
    const int rows = std::max(0, m_dataSource->numberOfRows(*this, section));
    if (m_delegate) {
        result.headerHeight = std::max<qreal>(0, m_delegate->heightForHeader(*this, section));
        result.footerHeight = std::max<qreal>(0, m_delegate->heightForFooter(*this, section));
    }
    std::vector<double> heights(std::size_t(rows), 0.0);
    for (int row = 0; row < rows; ++row) {
        heights[std::size_t(row)] = estimateFor(IndexPath{section, row});
    }
    result.rows.assign(std::move(heights));
    result.measured.assign(std::size_t(rows), false);
    return result;
}

// Stacks the sections below the table header: with a header of 50 and sections 200 and 300 high,
// the tops are 50 and 250. Must follow any change to row heights or counts, because the geometry
// methods read these tops.
void TableView::recomputeSectionTops()
{
    m_sectionTops.resize(m_sections.size());
    qreal y = m_tableHeaderHeight;
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        m_sectionTops[i] = y;
        y += m_sections[i].height();
    }
}

int TableView::numberOfRows(int section) const
{
    if (section < 0 || section >= int(m_sections.size())) {
        return 0;
    }
    return int(m_sections[std::size_t(section)].rows.size());
}

void TableView::reloadData()
{
    // Cells return to the pool before the model is rebuilt, so the data source can dequeue them
    // again in the layout below.
    closeOpenSwipe();
    recycleAll();
    m_sections.clear();
    if (m_dataSource) {
        const int count = std::max(0, m_dataSource->numberOfSections(*this));
        m_sections.reserve(std::size_t(count));
        for (int section = 0; section < count; ++section) {
            m_sections.push_back(makeSection(section));
        }
    }
    // The selection is a position, not an item: it survives as long as that position exists,
    // whatever row now stands there.
    if (m_selected && (m_selected->section >= numberOfSections() || m_selected->row >= numberOfRows(m_selected->section))) {
        m_selected.reset();
    }
    recomputeSectionTops();
    // The old offset is tried again and clamped, since the content may have become shorter.
    applyOffset(m_offsetY, false);
}

void TableView::reloadRows(const std::vector<IndexPath> &indexPaths)
{
    // All paths are checked before anything is altered. An empty list or one bad path turns the
    // call into a full reload.
    bool valid = !indexPaths.empty();
    for (const IndexPath &path : indexPaths) {
        if (path.section < 0 || path.section >= numberOfSections() || path.row < 0
            || path.row >= numberOfRows(path.section)) {
            valid = false;
            break;
        }
    }
    if (!valid || !m_dataSource) {
        reloadData();
        return;
    }
    for (const IndexPath &path : indexPaths) {
        Section &section = m_sections[std::size_t(path.section)];
        // Going back to an estimate and dropping the cell makes the next layout ask for both
        // again. Row counts are not read anew, so this suits changed rows, not added or removed
        // ones.
        section.rows.setHeight(std::size_t(path.row), estimateFor(path));
        section.measured[std::size_t(path.row)] = false;
        auto visible = m_visibleCells.find(path);
        if (visible != m_visibleCells.end()) {
            enqueueCell(visible->second);
            m_visibleCells.erase(visible);
        }
    }
    recomputeSectionTops();
    applyOffset(m_offsetY, false);
}

void TableView::insertRows(std::vector<IndexPath> indexPaths)
{
    // Paths are positions after the insertion, and ascending order puts each row straight at its
    // final place: inserting 1 and 3 into A B C gives A x B y C.
    std::sort(indexPaths.begin(), indexPaths.end());
    for (const IndexPath &path : indexPaths) {
        // A row equal to the current count is allowed and appends. Anything beyond leads to a full
        // reload, which rebuilds the sections from the data source and discards the inserts made
        // so far.
        if (!m_dataSource || path.section < 0 || path.section >= numberOfSections() || path.row < 0
            || path.row > numberOfRows(path.section)) {
            reloadData();
            return;
        }
        Section &section = m_sections[std::size_t(path.section)];
        section.rows.insert(std::size_t(path.row), estimateFor(path));
        section.measured.insert(section.measured.begin() + path.row, false);
        // A selected row at or below the new one moves down with its content: selected 2, insert
        // at 2, selected 3.
        if (m_selected && m_selected->section == path.section && m_selected->row >= path.row) {
            ++m_selected->row;
        }
    }
    // The data source must already hold the new rows when this is called; if its counts disagree
    // with the model, everything is reloaded.
    for (const IndexPath &path : indexPaths) {
        if (m_dataSource->numberOfRows(*this, path.section) != numberOfRows(path.section)) {
            reloadData();
            return;
        }
    }
    // Visible cells are keyed by path, and rows after an insertion have new paths, so the whole
    // screen is refilled.
    closeOpenSwipe();
    recycleAll();
    recomputeSectionTops();
    applyOffset(m_offsetY, false);
}

void TableView::deleteRows(std::vector<IndexPath> indexPaths)
{
    // Paths are positions before the deletion. Working from the back keeps the earlier ones valid:
    // deleting 1 and 3 from A B C D removes D, then B. A repeated path would take a neighbour as
    // well, so repeats go first.
    std::sort(indexPaths.begin(), indexPaths.end());
    indexPaths.erase(std::unique(indexPaths.begin(), indexPaths.end()), indexPaths.end());
    for (auto it = indexPaths.rbegin(); it != indexPaths.rend(); ++it) {
        const IndexPath &path = *it;
        if (!m_dataSource || path.section < 0 || path.section >= numberOfSections() || path.row < 0
            || path.row >= numberOfRows(path.section)) {
            reloadData();
            return;
        }
        Section &section = m_sections[std::size_t(path.section)];
        section.rows.erase(std::size_t(path.row));
        section.measured.erase(section.measured.begin() + path.row);
        // A deleted selection is cleared; one further down moves up once per deletion. Selected 4
        // with 1 and 3 deleted goes to 3, then 2.
        if (m_selected && m_selected->section == path.section) {
            if (m_selected->row == path.row) {
                m_selected.reset();
            } else if (m_selected->row > path.row) {
                --m_selected->row;
            }
        }
    }
    for (const IndexPath &path : indexPaths) {
        if (m_dataSource->numberOfRows(*this, path.section) != numberOfRows(path.section)) {
            reloadData();
            return;
        }
    }
    closeOpenSwipe();
    recycleAll();
    recomputeSectionTops();
    applyOffset(m_offsetY, false);
}

// ---- selection ----

void TableView::selectRow(const IndexPath &indexPath)
{
    // At most one row is selected. The path is stored even if the row has no cell now, and
    // obtainCell marks the cell once it appears. The delegate is not told from here; a tap does
    // that in viewportEvent.
    if (m_selected) {
        if (TableViewCell *cell = cellForRow(*m_selected)) {
            cell->setSelected(false);
        }
    }
    m_selected = indexPath;
    if (TableViewCell *cell = cellForRow(indexPath)) {
        cell->setSelected(true);
    }
}

void TableView::deselectRow(const IndexPath &indexPath)
{
    // Does nothing unless this is the selected row, so a stale path cannot clear a newer
    // selection.
    if (m_selected != indexPath) {
        return;
    }
    m_selected.reset();
    if (TableViewCell *cell = cellForRow(indexPath)) {
        cell->setSelected(false);
    }
}

// ---- geometry ----

qreal TableView::contentHeight() const
{
    // Relies on m_sectionTops matching m_sections; with no sections, just the table header counts.
    if (m_sections.empty()) {
        return m_tableHeaderHeight;
    }
    return m_sectionTops.back() + m_sections.back().height();
}

QSizeF TableView::contentSize() const
{
    return QSizeF(viewport()->width(), contentHeight());
}

qreal TableView::minOffset() const
{
    // A top inset of 20 lets the offset go down to -20, which leaves 20 free above the content.
    return -m_inset.top();
}

qreal TableView::maxOffset() const
{
    // Content of 1000 with a bottom inset of 30 in a viewport of 600 gives 430. Short content
    // would give less than the minimum, so the minimum is used, as std::clamp needs ordered
    // bounds.
    return std::max(minOffset(), contentHeight() + m_inset.bottom() - viewport()->height());
}

QRectF TableView::rectForRow(const IndexPath &indexPath) const
{
    // An invalid path gives a null rectangle, which layoutContent uses to notice that its anchor
    // row is gone.
    if (indexPath.section < 0 || indexPath.section >= numberOfSections() || indexPath.row < 0
        || indexPath.row >= numberOfRows(indexPath.section)) {
        return {};
    }
    const Section &section = m_sections[std::size_t(indexPath.section)];
    const qreal y = m_sectionTops[std::size_t(indexPath.section)] + section.headerHeight
        + section.rows.top(std::size_t(indexPath.row));
    return QRectF(0, y, viewport()->width(), section.rows.height(std::size_t(indexPath.row)));
}

QRectF TableView::rectForHeader(int section) const
{
    if (section < 0 || section >= numberOfSections()) {
        return {};
    }
    return QRectF(0, m_sectionTops[std::size_t(section)], viewport()->width(),
                  m_sections[std::size_t(section)].headerHeight);
}

std::optional<IndexPath> TableView::indexPathForRow(const QPointF &viewportPoint) const
{
    const qreal y = viewportPoint.y() + m_offsetY;
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections[s];
        const qreal rowsTop = m_sectionTops[s] + section.headerHeight;
        // Sections run downwards, so a point above these rows but past the previous section's rows
        // lies in a header or footer and belongs to no row.
        if (y < rowsTop) {
            return std::nullopt;
        }
        if (y < rowsTop + section.rows.total()) {
            return IndexPath{int(s), int(section.rows.rowAt(y - rowsTop))};
        }
    }
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPath(const TableViewCell *cell) const
{
    for (const auto &[path, visible] : m_visibleCells) {
        if (visible == cell) {
            return path;
        }
    }
    return std::nullopt;
}

// Knows just the rows that currently have a cell; for others the result is null, even if the path
// is valid.
TableViewCell *TableView::cellForRow(const IndexPath &indexPath) const
{
    const auto found = m_visibleCells.find(indexPath);
    return found == m_visibleCells.end() ? nullptr : found->second;
}

std::vector<TableViewCell *> TableView::visibleCells() const
{
    std::vector<TableViewCell *> result;
    for (const auto &[path, cell] : m_visibleCells) {
        result.push_back(cell);
    }
    return result;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const
{
    std::vector<IndexPath> result;
    for (const auto &[path, cell] : m_visibleCells) {
        result.push_back(path);
    }
    return result;
}

TableViewHeaderFooterView *TableView::headerView(int section) const
{
    const auto found = m_visibleHeaders.find(section);
    return found == m_visibleHeaders.end() ? nullptr : found->second;
}

TableViewHeaderFooterView *TableView::footerView(int section) const
{
    const auto found = m_visibleFooters.find(section);
    return found == m_visibleFooters.end() ? nullptr : found->second;
}

std::vector<IndexPath> TableView::rowsBetween(qreal top, qreal bottom) const
{
    // Paths come out in ascending order, which the binary search in layoutContent depends on.
    std::vector<IndexPath> result;
    // Sections are few next to rows; the first one that reaches `top` is found by bisection.
    auto first = std::upper_bound(m_sectionTops.begin(), m_sectionTops.end(), top);
    // The bisection finds the first section starting after `top`, and the one before it is where
    // to begin. With tops 0, 300 and 700 and a `top` of 350 it finds index 2, so the walk starts
    // at 1.
    std::size_t s = first == m_sectionTops.begin() ? 0 : std::size_t(first - m_sectionTops.begin()) - 1;
    for (; s < m_sections.size(); ++s) {
        const Section &section = m_sections[s];
        const qreal rowsTop = m_sectionTops[s] + section.headerHeight;
        if (rowsTop >= bottom) {
            break;
        }
        if (section.rows.size() == 0 || rowsTop + section.rows.total() <= top) {
            continue;
        }
        // Only a section already begun above `top` needs a lookup; later ones start at their first
        // row.
        std::size_t row = top > rowsTop ? section.rows.rowAt(top - rowsTop) : 0;
        qreal y = rowsTop + section.rows.top(row);
        for (; row < section.rows.size() && y < bottom; ++row) {
            result.push_back(IndexPath{int(s), int(row)});
            y += section.rows.height(row);
        }
    }
    return result;
}

// ---- scrolling ----

void TableView::setContentOffset(const QPointF &offset)
{
    // The horizontal part is ignored, and the delegate hears of the call even if the clamped
    // offset stays the same.
    applyOffset(offset.y(), true);
}

void TableView::setContentInset(const QMarginsF &inset)
{
    m_inset = inset;
    applyOffset(m_offsetY, true);
}

void TableView::applyOffset(qreal y, bool notify)
{
    const qreal previous = m_offsetY;
    m_offsetY = std::clamp(y, minOffset(), maxOffset());
    // Scrolling closes a row that shows its swipe buttons.
    if (m_offsetY != previous) {
        closeOpenSwipe();
    }
    layoutContent();
    // Compared a second time because layoutContent may move the offset itself while replacing
    // estimates with real heights.
    if (notify || m_offsetY != previous) {
        if (m_delegate) {
            m_delegate->didScroll(*this);
        }
        emit scrolled();
    }
}

void TableView::updateScrollBar()
{
    // setRange and setValue can both emit valueChanged, so the flag covers the pair. The range is
    // rounded outwards to keep fractional ends within reach.
    m_syncingScrollBar = true;
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(int(std::floor(minOffset())), int(std::ceil(maxOffset())));
    bar->setPageStep(std::max(1, viewport()->height()));
    bar->setValue(pixel(m_offsetY));
    m_syncingScrollBar = false;
}

void TableView::closeOpenSwipe()
{
    if (m_openSwipeCell) {
        m_openSwipeCell->hideSwipe();
        m_openSwipeCell.clear();
    }
}

// ---- layout ----

TableViewCell *TableView::obtainCell(const IndexPath &indexPath, std::vector<IndexPath> &created)
{
    const auto found = m_visibleCells.find(indexPath);
    if (found != m_visibleCells.end()) {
        return found->second;
    }
    TableViewCell *cell = m_dataSource ? m_dataSource->cellForRow(*this, indexPath) : nullptr;
    // Layout needs a widget for the row, so a plain cell stands in when the data source gives
    // none.
    if (!cell) {
        cell = new TableViewCell(viewport());
    }
    if (cell->parentWidget() != viewport()) {
        cell->setParent(viewport());
    }
    // Set for both outcomes, because a reused cell may still carry the state of its former row.
    cell->setSelected(m_selected == indexPath);
    m_visibleCells.emplace(indexPath, cell);
    // Collected for layoutContent, which tells the delegate about these rows after the layout is
    // complete.
    created.push_back(indexPath);
    return cell;
}

void TableView::layoutContent()
{
    // Data source and delegate calls made during layout may scroll or change the table and end up
    // here again; the nested call returns at once.
    if (m_inLayout) {
        return;
    }
    m_inLayout = true;
    const int width = viewport()->width();
    const qreal height = viewport()->height();
    if (width != m_measuredWidth) {
        // Heights may depend on the width: ask again for each row as it shows.
        for (Section &section : m_sections) {
            std::fill(section.measured.begin(), section.measured.end(), false);
        }
        m_measuredWidth = width;
    }

    // Measure the rows that show. A row above the first one shown before keeps that row in
    // place on screen, so the content does not jump when estimates turn into real heights.
    std::vector<IndexPath> created;
    std::optional<IndexPath> anchor;
    qreal anchorScreenY = 0;
    if (!m_visibleCells.empty()) {
        anchor = m_visibleCells.begin()->first;
        anchorScreenY = rectForRow(*anchor).y() - m_offsetY;
        // The anchor's path may no longer exist, in which case the offset is kept as a number
        // instead.
        if (rectForRow(*anchor).isNull()) {
            anchor.reset();
        }
    }
    std::vector<IndexPath> visible;
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        // New heights move rows in and out of view, so the set is worked out again until a pass
        // changes nothing.
        visible = rowsBetween(m_offsetY, m_offsetY + height);
        bool changed = false;
        for (const IndexPath &path : visible) {
            Section &section = m_sections[std::size_t(path.section)];
            if (section.measured[std::size_t(path.row)]) {
                continue;
            }
            qreal exact = m_delegate ? m_delegate->heightForRow(*this, path) : m_rowHeight;
            // A negative height means the cell sizes itself, so it has to be made already while
            // measuring. If its row then slides out of view, the cleanup below returns it to the
            // pool.
            if (exact < 0) {
                exact = obtainCell(path, created)->heightForWidth(width);
            }
            exact = std::max<qreal>(0, exact);
            section.measured[std::size_t(path.row)] = true;
            // An estimate that was right causes no further pass.
            if (exact != section.rows.height(std::size_t(path.row))) {
                section.rows.setHeight(std::size_t(path.row), exact);
                changed = true;
            }
        }
        if (!changed) {
            break;
        }
        recomputeSectionTops();
        if (anchor) {
            // With the anchor at 500 and the offset at 480, the row sits at 20 on screen. If rows
            // above grow by 30, it moves to 530 and the offset to 510, still 20.
            m_offsetY = rectForRow(*anchor).y() - anchorScreenY;
        }
        m_offsetY = std::clamp(m_offsetY, minOffset(), maxOffset());
    }

    // Rows that left go back to the pool; rows that came get cells.
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end();) {
        if (!std::binary_search(visible.begin(), visible.end(), it->first)) {
            enqueueCell(it->second);
            it = m_visibleCells.erase(it);
        } else {
            ++it;
        }
    }
    for (const IndexPath &path : visible) {
        TableViewCell *cell = obtainCell(path, created);
        const QRectF rect = rectForRow(path);
        // Both edges are rounded, not the height, so neighbours meet without a gap: rows of 44.4
        // get edges 0, 44 and 89, and heights 44 and 45.
        const int top = pixel(rect.top() - m_offsetY);
        const int bottom = pixel(rect.bottom() - m_offsetY);
        cell->setGeometry(0, top, width, bottom - top);
        cell->show();
    }

    if (m_tableHeaderView) {
        m_tableHeaderView->setGeometry(0, pixel(-m_offsetY), width, pixel(m_tableHeaderHeight));
    }
    // Each call raises its views, so headers end up over footers and both over the cells; overlays
    // are raised after them.
    layoutSectionViews(m_visibleFooters, false);
    layoutSectionViews(m_visibleHeaders, true);
    placeBackgroundAndOverlays();
    updateScrollBar();
    m_inLayout = false;

    // Tell about rows that came into view only now that the table is consistent: the delegate
    // may change the table in turn (load the next page).
    if (m_delegate) {
        for (const IndexPath &path : created) {
            // Looked up again, since the row may have left during measuring or an earlier delegate
            // call may have changed the table.
            const auto found = m_visibleCells.find(path);
            if (found != m_visibleCells.end()) {
                m_delegate->willDisplayCell(*this, *found->second, path);
            }
        }
    }
}

void TableView::layoutSectionViews(std::map<int, TableViewHeaderFooterView *> &views, bool headers)
{
    const int width = viewport()->width();
    const qreal top = m_offsetY;
    const qreal bottom = m_offsetY + viewport()->height();
    // Views still in use move from `views` to `kept`, so whatever remains in `views` at the end
    // has left the screen and is recycled.
    std::map<int, TableViewHeaderFooterView *> kept;
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections[s];
        const qreal sectionTop = m_sectionTops[s];
        const qreal sectionBottom = sectionTop + section.height();
        const qreal viewHeight = headers ? section.headerHeight : section.footerHeight;
        if (viewHeight <= 0 || sectionBottom <= top || sectionTop >= bottom) {
            continue;
        }
        qreal y = headers ? sectionTop : sectionBottom - section.footerHeight;
        // For a section from 100 to 500 with a header of 30, a footer of 20 and no inset, the
        // header sits at 300 when the offset is 300. At offset 460 it stops at 450, pushed partly
        // off by the section's end.
        if (headers && m_style == Style::plain) {
            // Plain tables keep the header of the section at the top pinned while it scrolls.
            y = std::clamp(top + m_inset.top(), sectionTop, sectionBottom - section.headerHeight - section.footerHeight);
        }
        if (y + viewHeight <= top || y >= bottom) {
            continue;
        }
        TableViewHeaderFooterView *view = nullptr;
        const auto existing = views.find(int(s));
        // A view already on screen is kept, so the delegate is not asked again while it stays
        // visible.
        if (existing != views.end()) {
            view = existing->second;
            views.erase(existing);
        } else if (m_delegate) {
            view = headers ? m_delegate->viewForHeader(*this, int(s)) : m_delegate->viewForFooter(*this, int(s));
        }
        if (!view) {
            continue;
        }
        if (view->parentWidget() != viewport()) {
            view->setParent(viewport());
        }
        const int viewTop = pixel(y - m_offsetY);
        view->setGeometry(0, viewTop, width, pixel(y + viewHeight - m_offsetY) - viewTop);
        view->show();
        view->raise();
        kept.emplace(int(s), view);
    }
    for (auto &[section, view] : views) {
        enqueueHeaderFooter(view);
    }
    views = std::move(kept);
}

void TableView::placeBackgroundAndOverlays()
{
    if (m_backgroundView) {
        m_backgroundView->setGeometry(viewport()->rect());
        m_backgroundView->lower();
    }
    for (const auto &overlay : m_overlays) {
        if (overlay) {
            overlay->raise();
        }
    }
}

void TableView::setTableHeaderView(QWidget *view, qreal height)
{
    // The table disposes of the header it replaces. Passing the same view again just changes its
    // height, and null removes the header and its space.
    if (m_tableHeaderView && m_tableHeaderView != view) {
        m_tableHeaderView->deleteLater();
    }
    m_tableHeaderView = view;
    m_tableHeaderHeight = view ? std::max<qreal>(0, height) : 0;
    if (view) {
        view->setParent(viewport());
        view->show();
    }
    // Every section starts below the table header, so the tops move with its height.
    recomputeSectionTops();
    applyOffset(m_offsetY, false);
}

void TableView::setBackgroundView(QWidget *view)
{
    // As with the table header, a replaced background is deleted later, not handed back.
    if (m_backgroundView && m_backgroundView != view) {
        m_backgroundView->deleteLater();
    }
    m_backgroundView = view;
    if (view) {
        view->setParent(viewport());
        view->show();
    }
    placeBackgroundAndOverlays();
}

void TableView::addOverlayView(QWidget *view)
{
    if (!view) {
        return;
    }
    view->setParent(viewport());
    view->show();
    view->raise();
    m_overlays.append(view);
}

void TableView::removeOverlayView(QWidget *view)
{
    // Unlike a replaced background, the overlay is not deleted: it is hidden and left without a
    // parent, for the caller to keep or destroy. A view that has since moved to another parent is
    // not touched.
    m_overlays.removeAll(view);
    if (view && view->parentWidget() == viewport()) {
        view->hide();
        view->setParent(nullptr);
    }
}

QList<QWidget *> TableView::overlayViews() const
{
    QList<QWidget *> result;
    for (const auto &overlay : m_overlays) {
        if (overlay) {
            result.append(overlay.data());
        }
    }
    return result;
}

void TableView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new height shifts the largest offset, and a new width makes layoutContent measure the rows
    // again.
    applyOffset(m_offsetY, false);
}

// ---- pointer ----

bool TableView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton) {
            break;
        }
        // A press just records where things stood; the first clear movement decides between swipe
        // and scroll, and the release settles the outcome.
        Press press;
        press.position = mouse->position();
        press.row = indexPathForRow(press.position);
        press.offsetY = m_offsetY;
        press.cell = press.row ? cellForRow(*press.row) : nullptr;
        press.swipeStart = press.cell ? press.cell->swipeOffset() : 0;
        m_press = press;
        m_dragMode = DragMode::none;
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_press) {
            break;
        }
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF delta = mouse->position() - m_press->position;
        // The mode is chosen once and holds until release, so a scroll cannot turn into a swipe
        // midway.
        if (m_dragMode == DragMode::none) {
            // Ties go to vertical: a move of 9 by 9 scrolls, while 12 left and 5 down can swipe.
            const bool horizontal = std::abs(delta.x()) > kDragThreshold && std::abs(delta.x()) > std::abs(delta.y());
            const bool vertical = std::abs(delta.y()) > kDragThreshold && std::abs(delta.y()) >= std::abs(delta.x());
            TableViewCell *cell = m_press->cell;
            // A drag to the right counts only on a row whose buttons are already open, where it
            // can close them.
            if (horizontal && cell && cell->hasSwipeButtons() && (delta.x() < 0 || cell->isSwipeOpen())) {
                if (m_openSwipeCell && m_openSwipeCell != cell) {
                    closeOpenSwipe();
                }
                m_dragMode = DragMode::swipe;
            } else if (vertical) {
                m_dragMode = DragMode::scroll;
            }
        }
        if (m_dragMode == DragMode::swipe && m_press->cell) {
            m_press->cell->setSwipeOffset(m_press->swipeStart + delta.x());
        } else if (m_dragMode == DragMode::scroll) {
            // Measured from the press, not from the last move: pressed at offset 200 and dragged
            // up 50, the offset is 250. Clamping at an end therefore adds no drift.
            setContentOffset(QPointF(0, m_press->offsetY - delta.y()));
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_press) {
            break;
        }
        // Copied and cleared first, so the press is over before any delegate code runs.
        const Press press = *m_press;
        const DragMode mode = m_dragMode;
        m_press.reset();
        m_dragMode = DragMode::none;
        if (mode == DragMode::swipe) {
            if (press.cell) {
                press.cell->settleSwipe();
                // Just a row that settles open is remembered, for the next scroll, tap or reload
                // to close.
                if (press.cell->isSwipeOpen()) {
                    m_openSwipeCell = press.cell;
                }
            }
            return true;
        }
        if (mode == DragMode::none) {
            if (m_openSwipeCell) {
                // A tap while a row shows its buttons only closes them.
                closeOpenSwipe();
                return true;
            }
            const auto row = indexPathForRow(static_cast<QMouseEvent *>(event)->position());
            // Press and release must fall on the same row. The first test matters because two
            // points in a header are both empty and would compare equal.
            if (row && row == press.row) {
                // Selected before the delegate hears, so it can deselect the row again from its
                // callback.
                selectRow(*row);
                if (m_delegate) {
                    m_delegate->didSelectRow(*this, *row);
                }
            }
        }
        return true;
    }
    default:
        break;
    }
    // Other event types, other buttons at press and moves without a recorded press fall through to
    // the base class.
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace ui
