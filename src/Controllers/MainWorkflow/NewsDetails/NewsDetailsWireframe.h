#pragma once

#include "Controllers/ModuleBase/BaseWireframe.h"

// Leaving the news page: back pops it, or dismisses it when it is the first of its stack.
class NewsDetailsWireframe : public BaseWireframe
{
public:
    using BaseWireframe::BaseWireframe;
};
