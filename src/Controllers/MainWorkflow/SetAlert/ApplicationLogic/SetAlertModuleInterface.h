#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"

#include <memory>

class SetAlertModuleDelegate;

namespace K {
class AlertModuleType;
}

// The alert editor's presenter as its view controller and its opener see it. viewDidSetup loads
// the product's alerts; backSelected closes the editor.
class SetAlertModuleInterface : public BaseModuleInterface
{
public:
    // The product the editor is for, kept by the interactor; set once, before the view loads.
    virtual void setAlertType(const K::AlertModuleType& alertType) = 0;
    // The opener's delegate, held weakly.
    virtual void setModuleDelegate(std::weak_ptr<SetAlertModuleDelegate> delegate) = 0;
};
