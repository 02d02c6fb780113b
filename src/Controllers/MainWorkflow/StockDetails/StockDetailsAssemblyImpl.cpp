/*
 * Wires one product detail page from its parts and returns its view controller. The parts are made
 * in the order they need each other: interactor, view controller, the wireframe that takes that
 * controller, then the presenter that takes interactor and wireframe. The links back to the
 * presenter can be set only once it exists, and the product goes in last, before the caller
 * receives the controller.
 */
#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssemblyImpl.h"

#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/Interactor/StockDetailsInteractor.h"
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/StockDetailsPresenter.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsWireframe.h"
#include "Controllers/MainWorkflow/StockDetails/UserInterface/View/View/StockDetailsVC.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosContentService.h"
#include "Library/BusinessLogic/Services/FundData/FundDataContentService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"

namespace {

using Kind = K::StockDetails::ModuleType::Kind;

} // namespace

ui::ViewController* StockDetailsAssemblyImpl::buildModule(const std::optional<K::StockDetails::ModuleType>& moduleType,
                                                          K::Stats::SourceType sourceType)
{
    ServiceFactory* services = serviceFactory();
    // The services are matched by position, so their order here must follow what Services expects.
    StockDetailsInteractor::Services interactorServices {
        services->makeUnderlyingContentService(),   services->makeFundDataContentService(),
        services->makeWatchlistContentService(),    services->makeIndicesContentService(),
        services->makeCurrencyPairContentService(), services->makePreciousMetalContentService(),
        services->makeCryptosContentService()
    };
    // The interactor receives the factory function, not a finished facade, so a facade comes into
    // being when the interactor calls it.
    auto interactor = std::make_shared<StockDetailsInteractor>(std::move(interactorServices),
                                                               &StockDetailsAssemblyImpl::makeSocketsFacade,
                                                               std::make_unique<AppActivityService>());
    interactor->subscribeToAppActivity();

    auto* vc = new StockDetailsVC(services->makeErrorHandler());
    auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory()->makeAuthAssembly());
    auto wireframe = std::make_shared<StockDetailsWireframe>(assemblyFactory(), vc, std::move(gate));
    auto presenter = std::make_shared<StockDetailsPresenter>(interactor, wireframe);

    interactor->setOutput(presenter);
    // The event handler keeps the presenter alive once the local pointers here go out of scope,
    // and the presenter holds the interactor and the wireframe in the same way.
    vc->eventHandler = presenter;
    presenter->setUserInterface(vc);

    // Source and product must be in place before the view loads, because viewDidLoad asks for the
    // pages and reports set-up straight away.
    interactor->setSourceType(sourceType);
    interactor->setModuleType(moduleType);
    // Shares, funds and indices: their warrants and mini-futures.
    if (moduleType
        && (moduleType->kind == Kind::fundInfo || moduleType->kind == Kind::underlyingInfo
            || moduleType->kind == Kind::indexInfo)) {
        // A fund's identifier reaches both list modules too, although pages() returns only the
        // performance page for a fund.
        wireframe->setProductId(moduleType->id);
    }
    return vc;
}

std::unique_ptr<SocketsFacade> StockDetailsAssemblyImpl::makeSocketsFacade()
{
    return SocketsFacadeImpl::make();
}
