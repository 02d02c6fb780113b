/*
 * Builds the objects of one page and links them in a ring around the presenter: the view sends it
 * events, the interactor sends it answers, and it writes to both the view and the data source. The
 * links are made before the identifier is set, so the interactor already has its output by then.
 * The finished controller goes back to the caller.
 */
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssemblyImpl.h"

#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/DataSource/WarrantDetailsDataSource.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/Interactor/WarrantDetailsInteractor.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/WarrantDetailsPresenter.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsController.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsVC.h"
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsWireframe.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* WarrantDetailsAssemblyImpl::buildModule(const QString& warrantId, K::Stats::SourceType sourceType)
{
    ServiceFactory* services = serviceFactory();
    // A new facade per call of the provider: a new subscriber with a product and a candle
    // combiner of 10 s each; the interactor makes its first one at once.
    auto interactor = std::make_shared<WarrantDetailsInteractor>(
        services->makeWarrantsContentService(), services->makeWatchlistContentService(),
        [] { return SocketsFacadeImpl::make(); }, std::make_unique<AppActivityService>());
    interactor->observeAppActivity();

    // Made before the wireframe, which needs the page it navigates from.
    auto* vc = new WarrantDetailsVC(services->makeErrorHandler());
    auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory()->makeAuthAssembly());
    auto wireframe = std::make_shared<WarrantDetailsWireframe>(assemblyFactory(), vc, std::move(gate));
    // The data source fills this storage and the table's controller reads it, so row changes reach
    // the table without passing through the view controller.
    auto dataSource = std::make_shared<WarrantDetailsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<WarrantDetailsPresenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    // This keeps the page's objects alive: the local shared pointers end with this function, the
    // view controller holds the presenter, and the presenter holds the interactor, wireframe and
    // data source.
    vc->eventHandler = presenter;
    presenter->setUserInterface(vc);
    vc->controller()->setup(dataSource->storage());

    // The source first: the identifier's opened event takes it.
    if (sourceType != K::Stats::SourceType::nonSpecified) {
        interactor->setSourceType(sourceType);
    }
    interactor->setWarrantId(warrantId);
    return vc;
}
