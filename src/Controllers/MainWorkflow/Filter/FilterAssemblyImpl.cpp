#include "Controllers/MainWorkflow/Filter/FilterAssemblyImpl.h"

#include "Controllers/MainWorkflow/Filter/ApplicationLogic/DataSource/FilterDataSource.h"
#include "Controllers/MainWorkflow/Filter/ApplicationLogic/FilterPresenter.h"
#include "Controllers/MainWorkflow/Filter/ApplicationLogic/Interactor/FilterInteractor.h"
#include "Controllers/MainWorkflow/Filter/FilterWireframe.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterController.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* FilterAssemblyImpl::buildModule(const Configure& configure)
{
    ServiceFactory& services = *serviceFactory();
    auto interactor = std::make_shared<FilterInteractor>(
        services.makeWarrantsContentService(), services.makeUnderlyingContentService(),
        services.makeIndicesContentService(), services.makeWatchlistContentService());
    auto* vc = new FilterVC(services.makeErrorHandler());
    auto wireframe = std::make_shared<FilterWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<FilterDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<FilterPresenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    vc->controller()->attach(dataSource->storage());
    if (configure) {
        configure(presenter);
    }
    return vc;
}
