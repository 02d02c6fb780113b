#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

// Leaving the mini-futures filter: closing dismisses its navigation controller (with the list of
// all mini-futures when that was pushed on it); the list of all mini-futures is pushed inside it.
class MiniFuturesFilterWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;

    // Builds the mini-futures list with no kind, underlying or filter and pushes it, animated, on
    // the filter's navigation controller; the filter stays below it.
    void openAllMiniFutures();
};
