#pragma once

#include "Controllers/Base/ModuleVC.h"
#include "Controllers/Flow/Drift/UserInterface/View/View/DriftViewInterface.h"

class DriftVC : public ModuleVC<DriftViewInterface>
{
};
