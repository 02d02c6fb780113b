#include "Library/BaseModule/TraderCallButton.h"

#include "Library/BaseModule/CallTraderAfterAuthorization.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/ViewController.h"

#include <QPointer>

ProgressButton* appendTraderCallButton(ui::ViewController* controller)
{
    auto* button = new ProgressButton();
    button->setFixedSize(44, 44);
    button->setImage(navigationBarImage(NavigationBarButtonType::phone));
    const QPixmap selected = navigationBarSelectedImage(NavigationBarButtonType::phone);
    button->setImage(selected, ui::Button::State::highlighted);
    button->setImage(selected, ui::Button::State::selected);
    button->setActionBlock([weakController = QPointer<ui::ViewController>(controller)] {
        if (weakController) {
            callTraderAfterAuthorization(weakController);
        }
    });
    QList<ui::BarButtonItem> items = controller->navigationItem()->rightBarButtonItems();
    items.append(ui::BarButtonItem(button));
    controller->navigationItem()->setRightBarButtonItems(items);
    return button;
}
