#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

// Leaving the settings screen: back, by popping it.
class SettingsWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;
};
