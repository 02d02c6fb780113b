/*
 * Creates a plain square button on the right side of the bar and binds its tap to the given
 * controller.
 */
#include "Library/BaseModule/RightBarButton.h"

#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/ViewController.h"

#include <QPointer>

ProgressButton* appendRightBarButton(ui::ViewController* controller, std::function<void(ui::ViewController&)> action)
{
    auto* button = new ProgressButton();
    button->setFixedSize(44, 44);
    // The closure holds a QPointer, which becomes null when the controller is destroyed, so a late
    // tap skips the action instead of using a dangling pointer.
    button->setActionBlock([weakController = QPointer<ui::ViewController>(controller), action = std::move(action)] {
        if (weakController) {
            action(*weakController);
        }
    });
    QList<ui::BarButtonItem> items = controller->navigationItem()->rightBarButtonItems();
    items.append(ui::BarButtonItem(button));
    controller->navigationItem()->setRightBarButtonItems(items);
    return button;
}
