#pragma once

#include "Controllers/ModuleBase/DetailsPage/DetailsPageWireframe.h"

// The warrant details page's ways out: the login gate in front of the bar's buttons, the alert
// editor behind it (openSetAlert with K::AlertModuleType::warrant) and closing the page. Nothing
// happens once the page is gone.
class WarrantDetailsWireframe : public DetailsPageWireframe
{
public:
    using DetailsPageWireframe::DetailsPageWireframe;
};
