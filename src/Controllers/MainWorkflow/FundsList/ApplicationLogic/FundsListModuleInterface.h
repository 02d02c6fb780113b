#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BaseModule/VCStateHandler.h"

#include <QString>

// The fund list's presenter as its view controller and the Equities tab see it.
class FundsListModuleInterface : public BaseModuleInterface, public VCStateHandler
{
public:
    // A tile or a row was tapped: the fund's details open.
    virtual void didSelectFund(const QString& id) = 0;
};
