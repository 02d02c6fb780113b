/*
 * Builds the objects of one performance page and links them. The presenter takes the interactor,
 * wireframe and data source in its constructor, so the links back to it can only be set once it
 * exists. The finished page still has no product; that arrives later through the returned input.
 */
#include "Controllers/MainWorkflow/Performance/PerformanceAssemblyImpl.h"

#include "Controllers/MainWorkflow/Performance/ApplicationLogic/DataSource/PerformanceDataSource.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/Interactor/PerformanceInteractor.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/PerformancePresenter.h"
#include "Controllers/MainWorkflow/Performance/PerformanceWireframe.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceController.h"
#include "Controllers/MainWorkflow/Performance/UserInterface/View/View/PerformanceVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Platform/Widgets/MemoryStorage.h"

PerformanceModule PerformanceAssemblyImpl::buildModule()
{
    auto interactor = std::make_shared<PerformanceInteractor>(serviceFactory()->makePerformanceContentService());
    // A plain pointer that this method does not delete: it leaves in the returned module, and the
    // caller takes it over.
    auto* vc = new PerformanceVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<PerformanceWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<PerformanceDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<PerformancePresenter>(interactor, wireframe, dataSource);

    // The interactor stores its output as a weak_ptr, so it and the presenter do not keep each
    // other alive.
    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    vc->controller()->setup(dataSource->storage());
    return PerformanceModule { vc, presenter };
}
