/*
 * Creates the objects of the alerts list and links them into one module. Calls run from the view
 * controller to the presenter, and from there to the interactor, the wireframe and the data
 * source; replies and button taps come back to the presenter. The presenter holds those three by
 * shared pointers, while the interactor and the data source refer back weakly, so these links form
 * no ownership cycle.
 */
#include "Controllers/MainWorkflow/Alerts/AlertsAssemblyImpl.h"

#include "Controllers/MainWorkflow/Alerts/AlertsWireframe.h"
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/AlertsPresenter.h"
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/DataSource/AlertsDataSource.h"
#include "Controllers/MainWorkflow/Alerts/ApplicationLogic/Interactor/AlertsInteractor.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsController.h"
#include "Controllers/MainWorkflow/Alerts/UserInterface/View/View/AlertsVC.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Alert/AlertContentService.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosContentService.h"
#include "Library/BusinessLogic/Services/FundData/FundDataContentService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* AlertsAssemblyImpl::buildModule()
{
    ServiceFactory* services = serviceFactory();
    // The aggregate is filled by position, so this order must match the fields of
    // AlertsInteractor::Services. The two pair services share one type: swapping them would still
    // compile, but would send each kind of pair to the wrong service.
    auto interactor = std::make_shared<AlertsInteractor>(AlertsInteractor::Services {
        services->makeAlertContentService(),
        services->makeUnderlyingContentService(),
        services->makeFundDataContentService(),
        services->makeWarrantsContentService(),
        services->makeIndicesContentService(),
        services->makeCurrencyPairContentService(),
        services->makePreciousMetalContentService(),
        services->makeMiniFuturesContentService(),
        services->makeCryptosContentService(),
    });
    auto* vc = new AlertsVC(services->makeErrorHandler());
    auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory()->makeAuthAssembly());
    auto wireframe = std::make_shared<AlertsWireframe>(assemblyFactory(), vc, std::move(gate));
    auto dataSource = std::make_shared<AlertsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<AlertsPresenter>(interactor, wireframe, dataSource);

    // The back links wait until the presenter exists, since its constructor already needs the
    // interactor, the wireframe and the data source.
    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    // The controller gets the same storage object that the data source fills, so both work on one
    // set of rows.
    vc->controller()->setup(dataSource->storage());
    return vc;
}
