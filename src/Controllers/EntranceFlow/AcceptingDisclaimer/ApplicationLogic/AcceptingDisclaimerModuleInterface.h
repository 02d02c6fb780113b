#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"

#include <QString>

// The terms screen's presenter as its view controller sees it.
class AcceptingDisclaimerModuleInterface : public BaseModuleInterface
{
public:
    // Stores the acceptance, then tells the module delegate.
    virtual void accept() = 0;
    // Opens an address of the document outside the application (web addresses only).
    virtual void openLink(const QString& urlString) = 0;
};
