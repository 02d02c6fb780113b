#include "Platform/Widgets/DropDownList.h"

#include "Platform/Widgets/KeyboardObserver.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace ui {

DropDownList::DropDownList(QWidget *anchor) : QFrame(anchor), m_anchor(anchor)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    m_list = new QListWidget;
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setUniformItemSizes(true);
    layout->addWidget(m_list);
    setBackgroundColor(Qt::white);
    KeyboardObserver::markKeepsEditing(this);
    hide();
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { selectEntry(m_list->row(item)); });
    if (anchor) {
        // A child of the anchor until it first shows; then it lives in the anchor's window (to
        // be drawn over the window's content) and still goes with the anchor.
        connect(anchor, &QObject::destroyed, this, &QObject::deleteLater);
    }
}

DropDownList::~DropDownList()
{
    qApp->removeEventFilter(this);
}

void DropDownList::setEntries(const QStringList &entries)
{
    m_entries = entries;
    m_list->clear();
    for (const QString &entry : entries) {
        // Entries are plain text: a list item never reads its text as markup.
        auto *item = new QListWidgetItem(entry, m_list);
        item->setSizeHint(QSize(0, m_rowHeight));
    }
    if (isVisible()) {
        place();
    }
}

void DropDownList::setBottomOffset(const QPoint &offset)
{
    m_offset = offset;
    if (isVisible()) {
        place();
    }
}

void DropDownList::setRowHeight(int height)
{
    m_rowHeight = std::max(1, height);
    setEntries(m_entries);
}

void DropDownList::setMaximumVisibleRows(int rows)
{
    m_maximumRows = std::max(1, rows);
    if (isVisible()) {
        place();
    }
}

void DropDownList::setTextFont(const QFont &font)
{
    m_list->setFont(font);
}

void DropDownList::setTextColor(const QColor &color)
{
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Text, color);
    m_list->setPalette(palette);
}

void DropDownList::setBackgroundColor(const QColor &color)
{
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, color);
    m_list->setPalette(palette);
    QPalette own = this->palette();
    own.setColor(QPalette::Window, color);
    setPalette(own);
    setAutoFillBackground(true);
}

void DropDownList::place()
{
    if (!m_anchor) {
        return;
    }
    QWidget *window = m_anchor->window();
    if (parentWidget() != window) {
        setParent(window);
    }
    const QPoint topLeft = m_anchor->mapTo(window, m_offset);
    const int rows = std::min<int>(int(m_entries.size()), m_maximumRows);
    setGeometry(topLeft.x(), topLeft.y(), m_anchor->width(), rows * m_rowHeight + 2);
    raise();
}

void DropDownList::showList()
{
    if (!m_anchor) {
        return;
    }
    place();
    show();
    raise();
    qApp->installEventFilter(this);
}

void DropDownList::hideList()
{
    hide();
    qApp->removeEventFilter(this);
}

void DropDownList::selectEntry(int index)
{
    if (index < 0 || index >= m_entries.size()) {
        return;
    }
    const QString entry = m_entries.at(index);
    if (m_dismissesAutomatically) {
        hideList();
    }
    if (m_selectionAction) {
        m_selectionAction(index, entry);
    }
}

bool DropDownList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress || !m_dismissesAutomatically || !watched->isWidgetType()
        || !isVisible()) {
        return false;
    }
    // Only the first receiver of a press, the widget under the pointer, counts.
    if (!m_presses.isFirstDelivery(*static_cast<QMouseEvent *>(event))) {
        return false;
    }
    auto *widget = static_cast<QWidget *>(watched);
    const bool inside = widget == this || isAncestorOf(widget)
        || (m_anchor && (widget == m_anchor || m_anchor->isAncestorOf(widget)));
    if (!inside) {
        hideList();
    }
    return false;
}

} // namespace ui
