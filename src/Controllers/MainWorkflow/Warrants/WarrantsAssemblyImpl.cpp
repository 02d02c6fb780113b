#include "Controllers/MainWorkflow/Warrants/WarrantsAssemblyImpl.h"

#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/DataSource/WarrantsDataSource.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractor.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/WarrantsPresenter.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsController.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsVC.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsWireframe.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Platform/Widgets/MemoryStorage.h"

WarrantsModule WarrantsAssemblyImpl::buildModule()
{
    auto interactor = std::make_shared<WarrantsInteractor>(serviceFactory()->makeWarrantsContentService());
    auto* vc = new WarrantsVC(serviceFactory()->makeErrorHandler());
    auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory()->makeAuthAssembly());
    auto wireframe = std::make_shared<WarrantsWireframe>(assemblyFactory(), vc, std::move(gate));
    auto dataSource = std::make_shared<WarrantsDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<WarrantsPresenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    vc->controller()->setup(dataSource->storage());
    return { vc, presenter };
}
