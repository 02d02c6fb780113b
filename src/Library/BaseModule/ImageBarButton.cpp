/*
 * Builds a square image button, wires its tap action and adds it to one side of a controller's
 * navigation items.
 */
#include "Library/BaseModule/ImageBarButton.h"

#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/ViewController.h"

ProgressButton* appendImageBarButton(ui::ViewController* controller, BarSide side, NavigationBarButtonType type,
                                     std::function<void()> action)
{
    auto* button = new ProgressButton();
    button->setFixedSize(44, 44);
    button->setImage(navigationBarImage(type), ui::Button::State::normal);
    button->setImage(QPixmap(), ui::Button::State::highlighted);
    button->setImage(QPixmap(), ui::Button::State::selected);
    button->setActionBlock(std::move(action));
    ui::NavigationItem* item = controller->navigationItem();
    // This list is a local copy, so the new button reaches the bar only once the list is set back
    // on the same side; existing items keep their order.
    QList<ui::BarButtonItem> items = side == BarSide::left ? item->leftBarButtonItems() : item->rightBarButtonItems();
    items.append(ui::BarButtonItem(button));
    if (side == BarSide::left) {
        item->setLeftBarButtonItems(items);
    } else {
        item->setRightBarButtonItems(items);
    }
    return button;
}
