#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

// The terms screen leaves only by its acceptance, which its module delegate carries out; external
// pages open above the wireframe's controller.
class AcceptingDisclaimerWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;
};
