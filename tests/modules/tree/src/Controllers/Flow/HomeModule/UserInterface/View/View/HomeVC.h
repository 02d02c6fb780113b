#pragma once

#include "Controllers/Base/ModuleVC.h"
#include "Controllers/Flow/HomeModule/UserInterface/View/View/HomeViewInterface.h"

class HomeVC : public ModuleVC<HomeViewInterface>
{
};
