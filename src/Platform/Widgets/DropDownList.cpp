/*
 * Shows a list of text entries below or over an anchor widget without taking the focus from it.
 * showList() positions the frame in the anchor's window and installs an application-wide event
 * filter, which closes the list on a press elsewhere; hideList() undoes both. A click on a row
 * runs selectEntry(), which closes the list if it dismisses automatically and then calls the
 * selection action. Changes to entries, offset or row limits reposition a visible list at once.
 */
#include "Platform/Widgets/DropDownList.h"

#include "Platform/Widgets/KeyboardObserver.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace ui {

DropDownList::DropDownList(QWidget* anchor)
    : QFrame(anchor)
    , anchor_(anchor)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    list_ = new QListWidget;
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setUniformItemSizes(true);
    layout->addWidget(list_);
    // Needs list_ to exist already, since the colour goes into the palettes of both the list and
    // the frame.
    setBackgroundColor(Qt::white);
    KeyboardObserver::markKeepsEditing(this);
    // An explicit hide keeps Qt from showing this child together with its parent.
    hide();
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { selectEntry(list_->row(item)); });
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

void DropDownList::setEntries(const QStringList& entries)
{
    entries_ = entries;
    list_->clear();
    for (const QString& entry : entries) {
        // Entries are plain text: a list item never reads its text as markup.
        auto* item = new QListWidgetItem(entry, list_);
        // The height is stored in each item, which is why setRowHeight() rebuilds the entries. The
        // width of 0 asks for no room of its own.
        item->setSizeHint(QSize(0, rowHeight_));
    }
    if (isVisible()) {
        place();
    }
}

void DropDownList::setBottomOffset(const QPoint& offset)
{
    offset_ = offset;
    if (isVisible()) {
        place();
    }
}

void DropDownList::setRowHeight(int height)
{
    rowHeight_ = std::max(1, height);
    setEntries(entries_);
}

void DropDownList::setMaximumVisibleRows(int rows)
{
    maximumRows_ = std::max(1, rows);
    if (isVisible()) {
        place();
    }
}

void DropDownList::setTextFont(const QFont& font)
{
    list_->setFont(font);
}

void DropDownList::setTextColor(const QColor& color)
{
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Text, color);
    list_->setPalette(palette);
}

void DropDownList::setBackgroundColor(const QColor& color)
{
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, color);
    list_->setPalette(palette);
    QPalette own = this->palette();
    own.setColor(QPalette::Window, color);
    setPalette(own);
    setAutoFillBackground(true);
}

void DropDownList::place()
{
    if (!anchor_) {
        return;
    }
    QWidget* window = anchor_->window();
    // Reparenting hides a widget in Qt, so showList() calls this before show().
    if (parentWidget() != window) {
        setParent(window);
    }
    const QPoint topLeft = anchor_->mapTo(window, offset_);
    const int rows = std::min<int>(int(entries_.size()), maximumRows_);
    // The extra 2 covers the one-pixel layout margins at top and bottom. With rows 30 high and a
    // maximum of 5, 3 entries give 92 and 8 entries give 152, the remainder being reached by
    // scrolling.
    setGeometry(topLeft.x(), topLeft.y(), anchor_->width(), rows * rowHeight_ + 2);
    raise();
}

void DropDownList::showList()
{
    if (!anchor_) {
        return;
    }
    place();
    show();
    raise();
    // Installing the same filter again only moves it to the front, so repeated calls still leave a
    // single one for hideList() to remove.
    qApp->installEventFilter(this);
}

void DropDownList::hideList()
{
    hide();
    qApp->removeEventFilter(this);
}

void DropDownList::selectEntry(int index)
{
    if (index < 0 || index >= entries_.size()) {
        return;
    }
    // The text is copied and the list closed before the action runs, so the action may replace the
    // entries or show the list again.
    const QString entry = entries_.at(index);
    if (dismissesAutomatically_) {
        hideList();
    }
    if (selectionAction_) {
        selectionAction_(index, entry);
    }
}

// Sees the events of the whole application, so the cheap tests come first. It returns false on
// every path: the press that closes the list still reaches the widget under the pointer.
bool DropDownList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !dismissesAutomatically_ || !watched->isWidgetType()
        || !isVisible()) {
        return false;
    }
    // Only the first receiver of a press, the widget under the pointer, counts.
    if (!presses_.isFirstDelivery(*static_cast<QMouseEvent*>(event))) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // The anchor counts as inside, which leaves a press on it to the anchor's own handling instead
    // of closing the list first.
    const bool inside = widget == this || isAncestorOf(widget)
        || (anchor_ && (widget == anchor_ || anchor_->isAncestorOf(widget)));
    if (!inside) {
        hideList();
    }
    return false;
}

} // namespace ui
