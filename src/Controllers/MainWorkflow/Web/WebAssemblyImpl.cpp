/*
 * Builds one web page and wires it in both directions. The controller's event handler keeps the
 * presenter alive after the return, and the presenter holds the interactor and the wireframe.
 */
#include "Controllers/MainWorkflow/Web/WebAssemblyImpl.h"

#include "Controllers/MainWorkflow/Web/ApplicationLogic/Interactor/WebInteractor.h"
#include "Controllers/MainWorkflow/Web/ApplicationLogic/WebPresenter.h"
#include "Controllers/MainWorkflow/Web/UserInterface/View/View/WebVC.h"
#include "Controllers/MainWorkflow/Web/WebWireframe.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* WebAssemblyImpl::buildModule(const std::function<void(WebModuleInterface&)>& configure)
{
    auto interactor = std::make_shared<WebInteractor>();
    auto* controller = new WebVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_unique<WebWireframe>(assemblyFactory(), controller);
    auto presenter = std::make_shared<WebPresenter>(interactor, std::move(wireframe));
    interactor->output = presenter;
    controller->eventHandler = presenter;
    presenter->setUserInterface(controller);
    // Comes after setUserInterface, or the title would be lost for want of a view. An empty
    // function is skipped, since calling it would throw; the page then has no address to load.
    if (configure)
        configure(*presenter);
    return controller;
}
