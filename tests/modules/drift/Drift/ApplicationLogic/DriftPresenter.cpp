#include "Controllers/Flow/Drift/ApplicationLogic/DriftPresenter.h"

#include "Controllers/Flow/Drift/UserInterface/View/View/DriftVC.h"

void DriftPresenter::setUserInterface(DriftVC* userInterface)
{
    userInterface_ = userInterface;
}
