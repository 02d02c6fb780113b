#pragma once

#include "Library/BaseModule/BaseViewInterface.h"

#include <functional>

namespace K {
class AlertModuleType;
}

// The alert editor as its presenter sees it.
class SetAlertViewInterface : public BaseViewInterface
{
public:
    // The navigation title: the prefix, one blank, the product's title.
    virtual void showTitle(const K::AlertModuleType& alertType) = 0;
    // Asks, with the product kind's text, whether no alerts are wanted; only "yes" runs `onConfirm`.
    // Nothing is asked while an alert is on top.
    virtual void showEmptySelectionAlert(const K::AlertModuleType& alertType, std::function<void()> onConfirm) = 0;
    // Ends the editing of the field being edited, if any.
    virtual void endEditing() = 0;
};
