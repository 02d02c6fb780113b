/*
 * Puts the document list's parts together and returns its controller ready to show. The controller
 * holds the presenter, which holds the interactor, wireframe and data source, so the parts live as
 * long as the controller does.
 */
#include "Controllers/MainWorkflow/Disclaimers/DisclaimersAssemblyImpl.h"

#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/DataSource/DisclaimersDataSource.h"
#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/DisclaimersPresenter.h"
#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/Interactor/DisclaimersInteractor.h"
#include "Controllers/MainWorkflow/Disclaimers/DisclaimersWireframe.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersController.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Models/Products/Disclaimer.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* DisclaimersAssemblyImpl::buildModule()
{
    // The order here is the order of the rows: market data first, terms second.
    auto interactor = std::make_shared<DisclaimersInteractor>(
        std::vector<Disclaimer> { Disclaimer::marketData(), Disclaimer::terms() });
    // Created before the wireframe, which takes the controller as an argument.
    auto* controller = new DisclaimersVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_unique<DisclaimersWireframe>(assemblyFactory(), controller);
    auto dataSource = std::make_unique<DisclaimersDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<DisclaimersPresenter>(interactor, std::move(wireframe), std::move(dataSource));
    // The output is a weak pointer, so this closes the circle without a cycle of ownership; until
    // it is set, loaded documents reach nobody.
    interactor->output = presenter;
    controller->eventHandler = presenter;
    presenter->setUserInterface(controller);
    // The storage is fetched through the presenter because dataSource was moved into it above.
    controller->controller()->setup(presenter->dataSource()->storage());
    return controller;
}
