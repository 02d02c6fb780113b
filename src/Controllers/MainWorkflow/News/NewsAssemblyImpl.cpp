/*
 * Wires the news list's parts into one module. The interactor, wireframe and data source are made
 * first and handed to the presenter, which is then set as the interactor's output, the view
 * controller's event handler and the data source's delegate. The table and the data source share
 * one memory storage, so rows the data source writes there are the rows the table reads.
 */
#include "Controllers/MainWorkflow/News/NewsAssemblyImpl.h"

#include "Controllers/MainWorkflow/News/ApplicationLogic/DataSource/NewsDataSource.h"
#include "Controllers/MainWorkflow/News/ApplicationLogic/Interactor/NewsInteractor.h"
#include "Controllers/MainWorkflow/News/ApplicationLogic/NewsPresenter.h"
#include "Controllers/MainWorkflow/News/NewsWireframe.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsController.h"
#include "Controllers/MainWorkflow/News/UserInterface/View/View/NewsVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/News/NewsContentService.h"
#include "Library/BusinessLogic/Services/News/NewsUpdateSubscribe.h"
#include "Platform/Widgets/MemoryStorage.h"

NewsAssemblyImpl::NewsAssemblyImpl(AssemblyFactory* assemblyFactory, ServiceFactory* serviceFactory,
                                   std::shared_ptr<NewsUpdateSubscribe> newsUpdateNotifier)
    : BaseAssembly(assemblyFactory, serviceFactory)
    , newsUpdateNotifier_(std::move(newsUpdateNotifier))
{
}

// Makes a new set of objects on each call; only the notifier and the factories are shared between
// modules. The view controller is returned as a raw pointer, so the caller has to take it over.
NewsModule NewsAssemblyImpl::buildModule()
{
    auto interactor = std::make_shared<NewsInteractor>(serviceFactory()->makeNewsContentService(), newsUpdateNotifier_);
    auto* vc = new NewsVC(serviceFactory()->makeErrorHandler());
    // The wireframe navigates from this view controller, so the controller has to exist before it.
    auto wireframe = std::make_shared<NewsWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<NewsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<NewsPresenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    // The table gets its storage last, once the taps and page requests it can raise have a
    // presenter to go to.
    vc->controller()->setup(dataSource->storage());
    return { vc, presenter };
}
