/*
 * Puts a new back button at the front of a navigation item's left buttons and keeps those already
 * there behind it.
 */
#include "Library/BaseModule/AddBackButton.h"

#include "Library/UI/ReusableViews/BackButton.h"
#include "Platform/Widgets/BarButtonItem.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/NavigationItem.h"

BackButton* addBackButton(ui::NavigationItem* item, const std::optional<QString>& title, std::function<void()> action)
{
    auto* button = new BackButton();
    button->setActionBlock(std::move(action));
    button->textLabel()->setText(title.value_or(QString()));
    // The size hint is read once, after the text is set, so it can reflect the title.
    button->resize(button->sizeHint());
    QList<ui::BarButtonItem> items = item->leftBarButtonItems();
    items.prepend(ui::BarButtonItem(button));
    item->setLeftBarButtonItems(items);
    return button;
}
