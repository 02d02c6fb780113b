/*
 * Creates the tab's roles and links them. Strong references run from the view controller to the
 * presenter and from there to the interactor and the wireframe, while the interactor refers back
 * weakly, so these links form no ownership cycle.
 */
#include "Controllers/MainWorkflow/Equities/EquitiesAssemblyImpl.h"

#include "Controllers/MainWorkflow/Equities/ApplicationLogic/EquitiesPresenter.h"
#include "Controllers/MainWorkflow/Equities/ApplicationLogic/Interactor/EquitiesInteractor.h"
#include "Controllers/MainWorkflow/Equities/EquitiesWireframe.h"
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* EquitiesAssemblyImpl::buildModule()
{
    auto interactor = std::make_shared<EquitiesInteractor>();
    auto* vc = new EquitiesVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<EquitiesWireframe>(assemblyFactory(), vc);
    auto presenter = std::make_shared<EquitiesPresenter>(interactor, wireframe);

    interactor->setOutput(presenter);
    // From here on the view controller keeps the presenter alive, as the local pointers end with
    // this function.
    vc->eventHandler = presenter;
    presenter->setUserInterface(vc);
    return vc;
}
