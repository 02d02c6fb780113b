/*
 * Wires the terms screen together. Strong references run from the controller to the presenter and
 * from there to the interactor and the wireframe; the interactor's way back is a weak pointer, so
 * these shared pointers form no cycle and the presenter lives as long as its controller.
 */
#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerAssemblyImpl.h"

#include "Controllers/EntranceFlow/AcceptingDisclaimer/AcceptingDisclaimerWireframe.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/ApplicationLogic/AcceptingDisclaimerPresenter.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/ApplicationLogic/Interactor/AcceptingDisclaimerInteractor.h"
#include "Controllers/EntranceFlow/AcceptingDisclaimer/UserInterface/View/View/AcceptingDisclaimerVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* AcceptingDisclaimerAssemblyImpl::buildModule(AcceptingDisclaimerModuleDelegate* moduleDelegate)
{
    auto interactor = std::make_shared<AcceptingDisclaimerInteractor>();
    auto* controller = new AcceptingDisclaimerVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_unique<AcceptingDisclaimerWireframe>(assemblyFactory(), controller);
    auto presenter = std::make_shared<AcceptingDisclaimerPresenter>(interactor, std::move(wireframe));
    interactor->output = presenter;
    // Once this function returns, the controller's reference is the one that keeps the presenter
    // alive.
    controller->eventHandler = presenter;
    presenter->setUserInterface(controller);
    presenter->setModuleDelegate(moduleDelegate);
    return controller;
}
