/*
 * Creates the parts of the contact page and ties them together. The order follows the
 * constructors: the wireframe needs the view controller, and the presenter needs the interactor,
 * the wireframe and the data source. The references back to the presenter are set afterwards, when
 * it exists.
 */
#include "Controllers/MainWorkflow/Contact/ContactAssemblyImpl.h"

#include "Controllers/MainWorkflow/Contact/ApplicationLogic/ContactPresenter.h"
#include "Controllers/MainWorkflow/Contact/ApplicationLogic/DataSource/ContactDataSource.h"
#include "Controllers/MainWorkflow/Contact/ApplicationLogic/Interactor/ContactInteractor.h"
#include "Controllers/MainWorkflow/Contact/ContactWireframe.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactController.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* ContactAssemblyImpl::buildModule()
{
    auto interactor = std::make_shared<ContactInteractor>();
    auto* vc = new ContactVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<ContactWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<ContactDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<ContactPresenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    dataSource->setDelegate(presenter);
    // The interactor and the data source keep weak references, so the view controller's hold on
    // the presenter is what carries it past the end of this function.
    vc->eventHandler = presenter;
    presenter->setUserInterface(vc);
    // The table gets the same storage the data source writes to, so later additions reach its
    // rows.
    vc->controller()->setup(dataSource->storage());
    return vc;
}
