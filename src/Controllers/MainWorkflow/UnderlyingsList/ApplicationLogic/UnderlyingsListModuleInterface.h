#pragma once

#include "Library/BaseModule/BaseModuleInterface.h"
#include "Library/BaseModule/VCStateHandler.h"

#include <QString>

// The share list's presenter as its view controller and the Equities tab see it.
class UnderlyingsListModuleInterface : public BaseModuleInterface, public VCStateHandler
{
public:
    // A tile, a row or a header was tapped: the product's details open.
    virtual void didSelectProduct(const QString& id) = 0;
};
