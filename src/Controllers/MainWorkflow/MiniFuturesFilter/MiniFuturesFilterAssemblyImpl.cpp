#include "Controllers/MainWorkflow/MiniFuturesFilter/MiniFuturesFilterAssemblyImpl.h"

#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/DataSource/MiniFuturesFilterDataSource.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/Interactor/MiniFuturesFilterInteractor.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/MiniFuturesFilterPresenter.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/MiniFuturesFilterWireframe.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterController.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController*
MiniFuturesFilterAssemblyImpl::buildModule(std::weak_ptr<MiniFuturesFilterModuleDelegate> moduleDelegate,
                                           const std::optional<MiniFuturesFilterDomainModel>& filter,
                                           std::optional<K::MiniFutures::ModuleType> moduleType)
{
    return buildModule([&](const std::shared_ptr<MiniFuturesFilterModuleInterface>& module) {
        module->configure(moduleDelegate, filter, moduleType);
    });
}

ui::ViewController* MiniFuturesFilterAssemblyImpl::buildModule(const Configure& configure)
{
    ServiceFactory& services = *serviceFactory();
    auto interactor = std::make_shared<MiniFuturesFilterInteractor>(services.makeMiniFuturesContentService(),
                                                                    services.makeUnderlyingContentService(),
                                                                    services.makeWatchlistContentService());
    auto* vc = new MiniFuturesFilterVC(services.makeErrorHandler());
    auto wireframe = std::make_shared<MiniFuturesFilterWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<MiniFuturesFilterDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<MiniFuturesFilterPresenter>(interactor, wireframe, dataSource);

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
