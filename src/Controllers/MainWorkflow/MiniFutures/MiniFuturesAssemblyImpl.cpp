#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssemblyImpl.h"

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/DataSource/MiniFuturesDataSource.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/Interactor/MiniFuturesInteractor.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/MiniFuturesPresenter.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesWireframe.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesController.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesVC.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Platform/Widgets/MemoryStorage.h"

MiniFuturesModule MiniFuturesAssemblyImpl::buildModule()
{
    auto interactor = std::make_shared<MiniFuturesInteractor>(serviceFactory()->makeMiniFuturesContentService());
    auto* vc = new MiniFuturesVC(serviceFactory()->makeErrorHandler());
    auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory()->makeAuthAssembly());
    auto wireframe = std::make_shared<MiniFuturesWireframe>(assemblyFactory(), vc, std::move(gate));
    auto dataSource = std::make_shared<MiniFuturesDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<MiniFuturesPresenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    vc->controller()->setup(dataSource->storage());
    return { vc, presenter };
}
