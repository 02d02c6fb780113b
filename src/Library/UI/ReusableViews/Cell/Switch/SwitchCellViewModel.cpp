/*
 * Passes a turn of the switch to the screen, then to the cell; hideBottom follows the switch after
 * the screen's callback returns.
 */
#include "Library/UI/ReusableViews/Cell/Switch/SwitchCellViewModel.h"

#include "Library/UI/ReusableViews/Cell/Switch/SwitchCellViewModelUpdateDelegate.h"

void SwitchCellViewModel::switchToggled(bool enabled)
{
    item.enabled = enabled;
    if (onSwitchToggled) {
        onSwitchToggled(item.title, enabled);
    }
    item.hideBottom = enabled;
    if (updateDelegate) {
        updateDelegate->switchCellViewModelDidUpdate(*this);
    }
}
