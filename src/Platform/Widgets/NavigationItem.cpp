#include "Platform/Widgets/NavigationItem.h"

#include <QWidget>

namespace ui {

NavigationItem::NavigationItem(QObject *parent)
    : QObject(parent)
{
}

NavigationItem::~NavigationItem()
{
    for (const auto &items : {m_left, m_right}) {
        for (const BarButtonItem &item : items) {
            delete item.customView();
        }
    }
}

QString NavigationItem::title() const
{
    return m_title;
}

void NavigationItem::setTitle(const QString &title)
{
    if (title == m_title) {
        return;
    }
    m_title = title;
    emit changed();
}

QList<BarButtonItem> NavigationItem::leftBarButtonItems() const
{
    return m_left;
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem> &items)
{
    replaceItems(m_left, items);
}

QList<BarButtonItem> NavigationItem::rightBarButtonItems() const
{
    return m_right;
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem> &items)
{
    replaceItems(m_right, items);
}

bool NavigationItem::hidesBackButton() const
{
    return m_hidesBackButton;
}

void NavigationItem::setHidesBackButton(bool hides)
{
    if (hides == m_hidesBackButton) {
        return;
    }
    m_hidesBackButton = hides;
    emit changed();
}

NavigationItem::LargeTitleDisplayMode NavigationItem::largeTitleDisplayMode() const
{
    return m_largeTitleDisplayMode;
}

void NavigationItem::setLargeTitleDisplayMode(LargeTitleDisplayMode mode)
{
    if (mode == m_largeTitleDisplayMode) {
        return;
    }
    m_largeTitleDisplayMode = mode;
    emit changed();
}

void NavigationItem::replaceItems(QList<BarButtonItem> &current, const QList<BarButtonItem> &items)
{
    const QList<BarButtonItem> old = current;
    current.clear();
    for (const BarButtonItem &item : items) {
        if (item.customView()) {
            current.append(item);
        }
    }
    const QList<BarButtonItem> &other = (&current == &m_left) ? m_right : m_left;
    for (const BarButtonItem &item : old) {
        QWidget *widget = item.customView();
        if (widget && !current.contains(item) && !other.contains(item)) {
            // Later: the widget may be the button whose click handler replaces the items.
            widget->hide();
            widget->deleteLater();
        }
    }
    emit changed();
}

} // namespace ui
