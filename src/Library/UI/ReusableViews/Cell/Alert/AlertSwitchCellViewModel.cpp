/*
 * Stores the new state before telling the delegate, so that the delegate reads the current value.
 */
#include "Library/UI/ReusableViews/Cell/Alert/AlertSwitchCellViewModel.h"

void AlertSwitchCellViewModel::alertSwitchCellDidToggle(bool enabled)
{
    item.enabled = enabled;
    if (const auto target = delegate.lock()) {
        target->alertSwitchDidToggle(*this);
    }
}
