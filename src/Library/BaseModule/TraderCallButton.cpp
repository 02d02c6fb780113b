/*
 * Specializes the general right-side button into the phone button by giving it the trader call as
 * action and the phone images.
 */
#include "Library/BaseModule/TraderCallButton.h"

#include "Library/BaseModule/CallTraderAfterAuthorization.h"
#include "Library/BaseModule/NavigationBarButtonType.h"
#include "Library/BaseModule/RightBarButton.h"
#include "Library/UI/ReusableViews/ProgressButton.h"

ProgressButton* appendTraderCallButton(ui::ViewController* controller)
{
    // The lambda captures nothing: the controller arrives as an argument at tap time, already
    // checked to be alive.
    ProgressButton* button = appendRightBarButton(
        controller, [](ui::ViewController& shown) { callTraderAfterAuthorization(&shown); });
    button->setImage(navigationBarImage(NavigationBarButtonType::phone));
    const QPixmap selected = navigationBarSelectedImage(NavigationBarButtonType::phone);
    button->setImage(selected, ui::Button::State::highlighted);
    button->setImage(selected, ui::Button::State::selected);
    return button;
}
