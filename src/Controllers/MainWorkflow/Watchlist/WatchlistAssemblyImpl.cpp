/*
 * Builds one watchlist module for each call. The interactor, view controller, wireframe, data
 * sources and presenter are made first, each needing only what precedes it; the links back to the
 * presenter follow, since they need it to exist. The view controller is handed its storage last
 * and returned.
 */
#include "Controllers/MainWorkflow/Watchlist/WatchlistAssemblyImpl.h"

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/SearchItemsDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/DataSource/WatchlistDataSource.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/Interactor/WatchlistInteractor.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/WatchlistPresenter.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistVC.h"
#include "Controllers/MainWorkflow/Watchlist/WatchlistWireframe.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* WatchlistAssemblyImpl::buildModule()
{
    ServiceFactory* services = serviceFactory();
    // The sockets facade goes in as a function, not an object, so the interactor can make one
    // whenever it needs it.
    auto interactor = std::make_shared<WatchlistInteractor>(
        services->makeWatchlistContentService(), [] { return SocketsFacadeImpl::make(); },
        services->makeAppActivityService());
    interactor->subscribeToAppActivity();

    auto* vc = new WatchlistVC(services->makeErrorHandler());
    auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory()->makeAuthAssembly());
    // The wireframe takes over the login gate and needs the view controller, which is why that is
    // made earlier.
    auto wireframe = std::make_shared<WatchlistWireframe>(assemblyFactory(), vc, std::move(gate));
    // Each data source gets a storage of its own, so search results never overwrite the
    // watchlist's rows.
    auto dataSource = std::make_shared<WatchlistDataSource>(std::make_shared<ui::MemoryStorage>());
    auto searchDataSource = std::make_shared<SearchItemsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<WatchlistPresenter>(interactor, wireframe, dataSource, searchDataSource);

    interactor->setOutput(presenter);
    // This shared reference keeps the presenter alive after the local pointers here are gone.
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    searchDataSource->setDelegate(presenter);
    // Runs after the wiring, so the event handler and the data source's delegate are already set
    // when the table takes the storage.
    vc->displayWatchlist(*dataSource);
    return vc;
}
