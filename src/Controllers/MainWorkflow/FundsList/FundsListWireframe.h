#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

#include <QString>

// Leaves the fund list for a fund's details, pushed on the list's navigation.
class FundsListWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    void openFundDetails(const QString& id);
};
