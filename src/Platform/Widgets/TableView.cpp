#include "Platform/Widgets/TableView.h"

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
constexpr qreal kDragThreshold = 8;
constexpr int kMaxLayoutPasses = 4;

int pixel(qreal value)
{
    return int(std::lround(value));
}
} // namespace

TableView::TableView(Style style, QWidget *parent) : QAbstractScrollArea(parent), m_style(style)
{
    m_cells.setEnqueueHook([this](TableViewCell *cell) {
        if (m_openSwipeCell == cell) {
            m_openSwipeCell.clear();
        }
    });
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    setBackgroundColor(style == Style::grouped ? QColor(0xF2, 0xF2, 0xF7) : QColor(Qt::white));
    verticalScrollBar()->setSingleStep(20);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_syncingScrollBar) {
            setContentOffset(QPointF(0, value));
        }
    });
}

TableView::~TableView() = default;

void TableView::setDataSource(TableViewDataSource *dataSource)
{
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
    m_cells.registerFactory(identifier, std::move(factory));
}

void TableView::registerHeaderFooter(const QString &identifier,
                                     std::function<TableViewHeaderFooterView *()> factory)
{
    m_sectionViews.registerFactory(identifier, std::move(factory));
}

TableViewCell *TableView::dequeueReusableCell(const QString &identifier)
{
    return m_cells.dequeue(identifier, viewport());
}

TableViewHeaderFooterView *TableView::dequeueReusableHeaderFooter(const QString &identifier)
{
    return m_sectionViews.dequeue(identifier, viewport());
}

int TableView::cellWidgetCount() const
{
    return int(viewport()->findChildren<TableViewCell *>(Qt::FindDirectChildrenOnly).size());
}

// ---- model ----

qreal TableView::estimateFor(const IndexPath &indexPath)
{
    if (!m_delegate) {
        return m_rowHeight >= 0 ? m_rowHeight : m_estimatedRowHeight;
    }
    const qreal estimate = m_delegate->estimatedHeightForRow(*this, indexPath);
    return estimate >= 0 ? estimate : m_estimatedRowHeight;
}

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
    closeOpenSwipe();
    m_cells.recycleAll();
    m_sectionViews.recycleAll();
    m_sections.clear();
    if (m_dataSource) {
        const int count = std::max(0, m_dataSource->numberOfSections(*this));
        m_sections.reserve(std::size_t(count));
        for (int section = 0; section < count; ++section) {
            m_sections.push_back(makeSection(section));
        }
    }
    if (m_selected && (m_selected->section >= numberOfSections() || m_selected->row >= numberOfRows(m_selected->section))) {
        m_selected.reset();
    }
    recomputeSectionTops();
    applyOffset(m_offsetY, false);
}

void TableView::reloadRows(const std::vector<IndexPath> &indexPaths)
{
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
        section.rows.setHeight(std::size_t(path.row), estimateFor(path));
        section.measured[std::size_t(path.row)] = false;
        m_cells.recycle(path);
    }
    recomputeSectionTops();
    applyOffset(m_offsetY, false);
}

void TableView::insertRows(std::vector<IndexPath> indexPaths)
{
    std::sort(indexPaths.begin(), indexPaths.end());
    for (const IndexPath &path : indexPaths) {
        if (!m_dataSource || path.section < 0 || path.section >= numberOfSections() || path.row < 0
            || path.row > numberOfRows(path.section)) {
            reloadData();
            return;
        }
        Section &section = m_sections[std::size_t(path.section)];
        section.rows.insert(std::size_t(path.row), estimateFor(path));
        section.measured.insert(section.measured.begin() + path.row, false);
        if (m_selected && m_selected->section == path.section && m_selected->row >= path.row) {
            ++m_selected->row;
        }
    }
    finishRowChange(indexPaths);
}

void TableView::finishRowChange(const std::vector<IndexPath> &indexPaths)
{
    // The height index has followed the change; the data source must tell the same counts.
    for (const IndexPath &path : indexPaths) {
        if (m_dataSource->numberOfRows(*this, path.section) != numberOfRows(path.section)) {
            reloadData();
            return;
        }
    }
    closeOpenSwipe();
    m_cells.recycleAll();
    m_sectionViews.recycleAll();
    recomputeSectionTops();
    applyOffset(m_offsetY, false);
}

void TableView::deleteRows(std::vector<IndexPath> indexPaths)
{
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
        if (m_selected && m_selected->section == path.section) {
            if (m_selected->row == path.row) {
                m_selected.reset();
            } else if (m_selected->row > path.row) {
                --m_selected->row;
            }
        }
    }
    finishRowChange(indexPaths);
}

// ---- selection ----

void TableView::selectRow(const IndexPath &indexPath)
{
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
    return -m_inset.top();
}

qreal TableView::maxOffset() const
{
    return std::max(minOffset(), contentHeight() + m_inset.bottom() - viewport()->height());
}

QRectF TableView::rectForRow(const IndexPath &indexPath) const
{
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
    return m_cells.keyOf(cell);
}

TableViewCell *TableView::cellForRow(const IndexPath &indexPath) const
{
    return m_cells.visible(indexPath);
}

std::vector<TableViewCell *> TableView::visibleCells() const
{
    return m_cells.visibleViews();
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const
{
    return m_cells.visibleKeys();
}

TableViewHeaderFooterView *TableView::headerView(int section) const
{
    return m_sectionViews.visible({section, false});
}

TableViewHeaderFooterView *TableView::footerView(int section) const
{
    return m_sectionViews.visible({section, true});
}

std::vector<IndexPath> TableView::rowsBetween(qreal top, qreal bottom) const
{
    std::vector<IndexPath> result;
    // Sections are few next to rows; the first one that reaches `top` is found by bisection.
    auto first = std::upper_bound(m_sectionTops.begin(), m_sectionTops.end(), top);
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
    if (m_offsetY != previous) {
        closeOpenSwipe();
    }
    layoutContent();
    if (notify || m_offsetY != previous) {
        if (m_delegate) {
            m_delegate->didScroll(*this);
        }
        emit scrolled();
    }
}

void TableView::updateScrollBar()
{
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
    if (TableViewCell *shown = m_cells.visible(indexPath)) {
        return shown;
    }
    TableViewCell *cell = m_dataSource ? m_dataSource->cellForRow(*this, indexPath) : nullptr;
    if (!cell) {
        cell = new TableViewCell(viewport());
    }
    if (cell->parentWidget() != viewport()) {
        cell->setParent(viewport());
    }
    cell->setSelected(m_selected == indexPath);
    m_cells.setVisible(indexPath, cell);
    created.push_back(indexPath);
    return cell;
}

void TableView::layoutContent()
{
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
    if (!m_cells.isEmpty()) {
        anchor = m_cells.visibleMap().begin()->first;
        anchorScreenY = rectForRow(*anchor).y() - m_offsetY;
        if (rectForRow(*anchor).isNull()) {
            anchor.reset();
        }
    }
    std::vector<IndexPath> visible;
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        visible = rowsBetween(m_offsetY, m_offsetY + height);
        bool changed = false;
        for (const IndexPath &path : visible) {
            Section &section = m_sections[std::size_t(path.section)];
            if (section.measured[std::size_t(path.row)]) {
                continue;
            }
            qreal exact = m_delegate ? m_delegate->heightForRow(*this, path) : m_rowHeight;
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
        if (anchor) {
            m_offsetY = rectForRow(*anchor).y() - anchorScreenY;
        }
        m_offsetY = std::clamp(m_offsetY, minOffset(), maxOffset());
    }

    // Rows that left go back to the pool; rows that came get cells.
    m_cells.recycleUnless([&visible](const IndexPath &path) {
        return std::binary_search(visible.begin(), visible.end(), path);
    });
    for (const IndexPath &path : visible) {
        TableViewCell *cell = obtainCell(path, created);
        const QRectF rect = rectForRow(path);
        const int top = pixel(rect.top() - m_offsetY);
        const int bottom = pixel(rect.bottom() - m_offsetY);
        cell->setGeometry(0, top, width, bottom - top);
        cell->show();
    }

    if (m_tableHeaderView) {
        m_tableHeaderView->setGeometry(0, pixel(-m_offsetY), width, pixel(m_tableHeaderHeight));
    }
    layoutSectionViews(false);
    layoutSectionViews(true);
    placeBackgroundAndOverlays();
    updateScrollBar();
    m_inLayout = false;

    // Tell about rows that came into view only now that the table is consistent: the delegate
    // may change the table in turn (load the next page).
    if (m_delegate) {
        for (const IndexPath &path : created) {
            if (TableViewCell *cell = m_cells.visible(path)) {
                m_delegate->willDisplayCell(*this, *cell, path);
            }
        }
    }
}

void TableView::layoutSectionViews(bool headers)
{
    const int width = viewport()->width();
    const qreal top = m_offsetY;
    const qreal bottom = m_offsetY + viewport()->height();
    std::vector<SectionViewKey> kept;
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections[s];
        const qreal sectionTop = m_sectionTops[s];
        const qreal sectionBottom = sectionTop + section.height();
        const qreal viewHeight = headers ? section.headerHeight : section.footerHeight;
        if (viewHeight <= 0 || sectionBottom <= top || sectionTop >= bottom) {
            continue;
        }
        qreal y = headers ? sectionTop : sectionBottom - section.footerHeight;
        if (headers && m_style == Style::plain) {
            // Plain tables keep the header of the section at the top pinned while it scrolls.
            y = std::clamp(top + m_inset.top(), sectionTop, sectionBottom - section.headerHeight - section.footerHeight);
        }
        if (y + viewHeight <= top || y >= bottom) {
            continue;
        }
        const SectionViewKey key{int(s), !headers};
        TableViewHeaderFooterView *view = m_sectionViews.visible(key);
        if (!view && m_delegate) {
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
        m_sectionViews.setVisible(key, view);
        kept.push_back(key);
    }
    // Views of the other kind stay; those of this kind that no longer show go to the pool.
    m_sectionViews.recycleUnless([&kept, headers](const SectionViewKey &key) {
        return key.second == headers || std::find(kept.begin(), kept.end(), key) != kept.end();
    });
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
    if (m_tableHeaderView && m_tableHeaderView != view) {
        m_tableHeaderView->deleteLater();
    }
    m_tableHeaderView = view;
    m_tableHeaderHeight = view ? std::max<qreal>(0, height) : 0;
    if (view) {
        view->setParent(viewport());
        view->show();
    }
    recomputeSectionTops();
    applyOffset(m_offsetY, false);
}

void TableView::setBackgroundView(QWidget *view)
{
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
        if (m_dragMode == DragMode::none) {
            const bool horizontal = std::abs(delta.x()) > kDragThreshold && std::abs(delta.x()) > std::abs(delta.y());
            const bool vertical = std::abs(delta.y()) > kDragThreshold && std::abs(delta.y()) >= std::abs(delta.x());
            TableViewCell *cell = m_press->cell;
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
            setContentOffset(QPointF(0, m_press->offsetY - delta.y()));
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_press) {
            break;
        }
        const Press press = *m_press;
        const DragMode mode = m_dragMode;
        m_press.reset();
        m_dragMode = DragMode::none;
        if (mode == DragMode::swipe) {
            if (press.cell) {
                press.cell->settleSwipe();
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
            if (row && row == press.row) {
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
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace ui
