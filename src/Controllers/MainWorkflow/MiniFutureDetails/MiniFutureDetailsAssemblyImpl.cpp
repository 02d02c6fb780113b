/*
 * Wires a page and its data provider to each other. The page shares ownership of the provider,
 * while the provider gets back only a weak reference to the page, so the two form no ownership
 * cycle.
 */
#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssemblyImpl.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsDataProvider.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/MiniFutureDetailsController.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/MiniFutureDetailsView.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"

ui::ViewController* MiniFutureDetailsAssemblyImpl::buildModule(const QString& miniFutureId)
{
    ServiceFactory* services = serviceFactory();
    // A new facade per call of the provider: a new subscriber with a product and a candle
    // combiner of 10 s each; the provider makes its first one at once.
    auto dataProvider = MiniFutureDetailsDataProvider::make(
        miniFutureId, services->makeMiniFuturesContentService(), services->makeWatchlistContentService(),
        std::make_unique<AppActivityService>(), [] { return SocketsFacadeImpl::make(); });
    auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory()->makeAuthAssembly());
    // The view is created without a parent and handed to the controller, which installs it when
    // its view loads or deletes it if that never happens.
    auto* controller = new MiniFutureDetailsController(new MiniFutureDetailsView(), dataProvider, assemblyFactory(),
                                                       std::move(gate), services->makeErrorHandler());
    // Has to follow the controller's construction, which creates the reference. Until then the
    // provider has no handler, but no answer is lost, since the controller asks for the record
    // only in viewDidLoad().
    dataProvider->setDataHandler(controller->dataHandlerReference());
    return controller;
}
