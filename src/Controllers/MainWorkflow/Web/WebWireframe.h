#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

// The web page goes back by closing itself; external pages open above the wireframe's controller.
class WebWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;
};
