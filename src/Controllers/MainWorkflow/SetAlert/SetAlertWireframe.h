#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

// Leaving the alert editor: it is the root of a presented navigation controller, which is
// dismissed (popped instead when it was pushed).
class SetAlertWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;
};
