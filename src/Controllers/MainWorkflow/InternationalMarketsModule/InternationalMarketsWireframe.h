#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

#include <QString>

// Leaves the indices page for an index's details, pushed on the navigation of the page's parent.
class InternationalMarketsWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    void openIndexDetails(const QString& id);
};
