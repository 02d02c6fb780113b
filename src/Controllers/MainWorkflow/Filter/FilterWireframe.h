#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

// Leaving the warrants filter: closing dismisses its navigation controller (with the list of all
// warrants when that was pushed on it); the list of all warrants is pushed inside it.
class FilterWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    // Builds the list of every warrant and pushes it, animated, on the filter's navigation
    // controller.
    void openAllWarrants();
};
