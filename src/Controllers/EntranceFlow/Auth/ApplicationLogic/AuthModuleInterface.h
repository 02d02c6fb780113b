#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"

#include <QString>

// The login presenter as its controller sees it.
class AuthModuleInterface : public BaseModuleInterface
{
public:
    virtual void login(const QString& email) = 0;
    // Asks again with the stored address, to learn whether it has been confirmed.
    virtual void confirm() = 0;
};
