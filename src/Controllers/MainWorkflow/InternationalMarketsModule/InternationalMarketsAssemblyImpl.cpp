#include "Controllers/MainWorkflow/InternationalMarketsModule/InternationalMarketsAssemblyImpl.h"

#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSource.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/Interactor/InternationalMarketsInteractor.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/InternationalMarketsPresenter.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/InternationalMarketsWireframe.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsController.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* InternationalMarketsAssemblyImpl::buildModule()
{
    auto interactor = std::make_shared<InternationalMarketsInteractor>(
        serviceFactory()->makeIndicesContentService(), [] { return SocketsFacadeImpl::make(); },
        std::make_unique<AppActivityService>());
    interactor->subscribeToAppActivity();
    auto* vc = new InternationalMarketsVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<InternationalMarketsWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<InternationalMarketsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<InternationalMarketsPresenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    vc->dataSource = dataSource;
    vc->controller()->setup(dataSource->storage());
    return vc;
}
