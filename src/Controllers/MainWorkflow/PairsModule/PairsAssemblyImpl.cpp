/*
 * Builds a page of pairs by creating its parts and then joining them. The parts refer to each
 * other in a circle, so the presenter is made from the finished interactor, wireframe and data
 * source, and the links back to it are set afterwards. The content type decides which service
 * feeds the interactor and is kept by the interactor for opening details later.
 */
#include "Controllers/MainWorkflow/PairsModule/PairsAssemblyImpl.h"

#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/DataSource/PairsDataSource.h"
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/Interactor/PairsInteractor.h"
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/PairsPresenter.h"
#include "Controllers/MainWorkflow/PairsModule/PairsWireframe.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/View/PairsController.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/View/PairsVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Pairs/CurrencyPairContentServiceImp.h"
#include "Library/BusinessLogic/Services/Pairs/PreciousMetalContentServiceImp.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* PairsAssemblyImpl::buildModule(K::Pairs::ContentType type)
{
    auto interactor = std::make_shared<PairsInteractor>(
        type, makePairContentService(type), [] { return SocketsFacadeImpl::make(); },
        std::make_unique<AppActivityService>());
    interactor->subscribeToAppActivity();
    auto* vc = new PairsVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<PairsWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<PairsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<PairsPresenter>(interactor, wireframe, dataSource);

    // The interactor and the data source take the presenter weakly, so neither keeps it alive
    // after this method returns; that is left to the view controller's eventHandler.
    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    // The table's controller and the data source share one storage, which is how rows written by
    // one reach the other. The presenter is already joined up, so a callback during setup finds
    // it.
    vc->controller()->setup(dataSource->storage());
    return vc;
}

std::unique_ptr<PairContentService> PairsAssemblyImpl::makePairContentService(K::Pairs::ContentType type)
{
    // Both services read dates as seconds since 1970: 86400 is the start of 2 January 1970 in UTC.
    const NativeJSONMapper mapper(JSONDecoder::secondsSince1970());
    if (type == K::Pairs::ContentType::currency) {
        return std::make_unique<CurrencyPairContentServiceImp>(std::make_shared<CurrencyPairTransportService>(),
                                                               mapper);
    }
    // Every type other than currency ends up here, so a third content type would need its own
    // branch above.
    return std::make_unique<PreciousMetalContentServiceImp>(std::make_shared<PreciousMetalTransportService>(), mapper);
}
