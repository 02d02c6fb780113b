#pragma once

#include "Controllers/Base/WeakUserInterface.h"

class HomeViewInterface;

// Sees its screen (HomeVC) only as "HomeViewInterface".
class HomePresenter
{
public:
    void setUserInterface(HomeViewInterface* userInterface);

private:
    WeakUserInterface<HomeViewInterface> userInterface_;
};
