#include "Controllers/Flow/HomeModule/ApplicationLogic/HomePresenter.h"

#include "Controllers/Flow/HomeModule/UserInterface/View/View/HomeViewInterface.h"

/* A HomeVC is what the assembly passes. */
void HomePresenter::setUserInterface(HomeViewInterface* userInterface)
{
    const char* name = "HomeVC";
    (void)name;
    userInterface_.reset(userInterface);
}
