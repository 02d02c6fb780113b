#include "Controllers/MainWorkflow/MoreModule/MoreAssemblyImpl.h"

#include "Controllers/MainWorkflow/MoreModule/ApplicationLogic/DataSource/MoreDataSource.h"
#include "Controllers/MainWorkflow/MoreModule/ApplicationLogic/MorePresenter.h"
#include "Controllers/MainWorkflow/MoreModule/MoreWireframe.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreController.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreVC.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/AuthAssembly.h"
#include "Library/BaseModule/RequiredAuthorizationWireframeImpl.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* MoreAssemblyImpl::buildModule(std::weak_ptr<MoreModuleDelegate> moduleDelegate)
{
    auto* controller = new MoreVC(serviceFactory()->makeErrorHandler());
    auto gate = std::make_unique<RequiredAuthorizationWireframeImpl>(assemblyFactory()->makeAuthAssembly());
    auto wireframe = std::make_unique<MoreWireframe>(assemblyFactory(), controller, std::move(gate));
    auto dataSource = std::make_unique<MoreDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<MorePresenter>(std::move(wireframe), std::move(dataSource));
    controller->eventHandler = presenter;
    presenter->setUserInterface(controller);
    presenter->setModuleDelegate(std::move(moduleDelegate));
    controller->controller()->setup(presenter->dataSource()->storage());
    return controller;
}
