/*
 * Creates the parts of one news page and links them. The links are made after construction because
 * the parts refer to each other: the presenter needs the interactor and data source, which in turn
 * report to the presenter. The returned controller holds the presenter, and the presenter holds
 * the rest.
 */
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsAssemblyImpl.h"

#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/DataSource/NewsDetailsDataSource.h"
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/Interactor/NewsDetailsInteractor.h"
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/NewsDetailsPresenter.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsWireframe.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsController.h"
#include "Controllers/MainWorkflow/NewsDetails/UserInterface/View/View/NewsDetailsVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* NewsDetailsAssemblyImpl::buildModule(const Configure& configure)
{
    auto interactor = std::make_shared<NewsDetailsInteractor>(serviceFactory()->makeNewsContentService(),
                                                              std::make_unique<AppActivityService>());
    auto* vc = new NewsDetailsVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<NewsDetailsWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<NewsDetailsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<NewsDetailsPresenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    // This shared pointer keeps the presenter alive after the function returns; the local pointers
    // end here.
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    // The table gets the storage while the controller is being built, so it is attached before any
    // item is loaded.
    vc->controller()->setup(dataSource->storage());
    // Runs after the links are made, so the closure's calls reach a complete module. Calling an
    // empty std::function would throw, hence the test.
    if (configure) {
        configure(presenter);
    }
    return vc;
}
