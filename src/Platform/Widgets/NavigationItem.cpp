/*
 * Stores what one controller puts in the bar and emits changed() so that the bar can be refreshed.
 * The title, flag, mode and search field setters ignore an equal value, while the item setters go
 * through replaceItems() and emit each time. Widgets that are replaced are hidden at once and
 * deleted later; the destructor deletes those still held directly.
 */
#include "Platform/Widgets/NavigationItem.h"

#include "Platform/Widgets/SearchField.h"

#include <QWidget>

namespace ui {

NavigationItem::NavigationItem(QObject* parent)
    : QObject(parent)
{
}

NavigationItem::~NavigationItem()
{
    for (const auto& items : { left_, right_ }) {
        for (const BarButtonItem& item : items) {
            delete item.customView();
        }
    }
    // The QPointer reads null if the field has already been destroyed elsewhere, and deleting null
    // does nothing.
    delete searchField_.data();
}

QString NavigationItem::title() const
{
    return title_;
}

void NavigationItem::setTitle(const QString& title)
{
    if (title == title_) {
        return;
    }
    title_ = title;
    emit changed();
}

QList<BarButtonItem> NavigationItem::leftBarButtonItems() const
{
    return left_;
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem>& items)
{
    replaceItems(left_, items);
}

QList<BarButtonItem> NavigationItem::rightBarButtonItems() const
{
    return right_;
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem>& items)
{
    replaceItems(right_, items);
}

bool NavigationItem::hidesBackButton() const
{
    return hidesBackButton_;
}

void NavigationItem::setHidesBackButton(bool hides)
{
    if (hides == hidesBackButton_) {
        return;
    }
    hidesBackButton_ = hides;
    emit changed();
}

NavigationItem::LargeTitleDisplayMode NavigationItem::largeTitleDisplayMode() const
{
    return largeTitleDisplayMode_;
}

void NavigationItem::setLargeTitleDisplayMode(LargeTitleDisplayMode mode)
{
    if (mode == largeTitleDisplayMode_) {
        return;
    }
    largeTitleDisplayMode_ = mode;
    emit changed();
}

SearchField* NavigationItem::searchField() const
{
    return searchField_;
}

void NavigationItem::setSearchField(SearchField* field)
{
    // Without this return, setting the same field again would schedule the deletion of the field
    // being kept.
    if (field == searchField_) {
        return;
    }
    if (searchField_) {
        searchField_->hide();
        searchField_->deleteLater();
    }
    searchField_ = field;
    if (field) {
        connect(field, &SearchField::activeChanged, this, &NavigationItem::changed);
    }
    emit changed();
}

void NavigationItem::replaceItems(QList<BarButtonItem>& current, const QList<BarButtonItem>& items)
{
    const QList<BarButtonItem> old = current;
    current.clear();
    for (const BarButtonItem& item : items) {
        // Items without a widget are dropped, so the getter may return fewer items than were set.
        if (item.customView()) {
            current.append(item);
        }
    }
    const QList<BarButtonItem>& other = (&current == &left_) ? right_ : left_;
    for (const BarButtonItem& item : old) {
        QWidget* widget = item.customView();
        // A widget goes only if neither the new list nor the other side holds its item. To move an
        // item across, set it on the new side before removing it from the old one; the reverse
        // order schedules its deletion.
        if (widget && !current.contains(item) && !other.contains(item)) {
            // Later: the widget may be the button whose click handler replaces the items.
            widget->hide();
            widget->deleteLater();
        }
    }
    emit changed();
}

} // namespace ui
