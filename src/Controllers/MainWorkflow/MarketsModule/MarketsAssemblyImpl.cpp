/*
 * Assembles the Markets tab: the controller holds the presenter, which in turn holds the wireframe
 * and so the cryptocurrency list.
 */
#include "Controllers/MainWorkflow/MarketsModule/MarketsAssemblyImpl.h"

#include "Controllers/MainWorkflow/MarketsModule/ApplicationLogic/MarketsPresenter.h"
#include "Controllers/MainWorkflow/MarketsModule/MarketsWireframe.h"
#include "Controllers/MainWorkflow/MarketsModule/UserInterface/View/View/MarketsVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"

ui::ViewController* MarketsAssemblyImpl::buildModule()
{
    auto* vc = new MarketsVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<MarketsWireframe>(assemblyFactory(), vc);
    // The pages must exist before the controller's view loads, because that is when the presenter
    // asks for them.
    wireframe->buildPages();
    auto presenter = std::make_shared<MarketsPresenter>(wireframe);

    vc->eventHandler = presenter;
    presenter->setUserInterface(vc);
    return vc;
}
