#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

#include <QString>

// Leaves the most-traded warrants for a warrant's details, pushed on the tab's navigation.
class MostActiveWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    void openWarrantDetails(const QString& id);
};
