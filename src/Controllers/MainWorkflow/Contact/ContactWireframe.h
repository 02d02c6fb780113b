#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

// Leaving the contact page: back, by popping it.
class ContactWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;
};
