#pragma once

#include "Library/BaseModule/ImageBarButton.h"
#include "Library/UI/ReusableViews/ProgressButton.h"

#include <QPointer>

// The filter screens' navigation-bar buttons, appended to those already there: the close button
// at the left, which sends `backSelected` to the controller's event handler, and the check mark
// at the right, which sends `showResults`; each only while the controller and its handler live.
struct FilterBarButtons {
    QPointer<ProgressButton> close;
    QPointer<ProgressButton> checkmark;
};

template<typename VC>
FilterBarButtons appendFilterBarButtons(VC* controller)
{
    const QPointer<VC> weakController(controller);
    FilterBarButtons buttons;
    buttons.close = appendImageBarButton(controller, BarSide::left, NavigationBarButtonType::close, [weakController] {
        if (weakController && weakController->eventHandler) {
            weakController->eventHandler->backSelected();
        }
    });
    buttons.checkmark = appendImageBarButton(controller, BarSide::right, NavigationBarButtonType::checkmark,
                                             [weakController] {
                                                 if (weakController && weakController->eventHandler) {
                                                     weakController->eventHandler->showResults();
                                                 }
                                             });
    return buttons;
}
