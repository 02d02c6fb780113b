#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"
#include "Library/Constants/StockDetails.h"

// Leaves the share list for a product's details, pushed on the list's navigation.
class UnderlyingsListWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    void openDetails(const K::StockDetails::ModuleType& moduleType);
};
