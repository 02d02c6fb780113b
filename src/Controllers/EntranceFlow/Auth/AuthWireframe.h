#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

// Leaving the login screen: it only closes itself (BaseWireframe::close).
class AuthWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;
};
