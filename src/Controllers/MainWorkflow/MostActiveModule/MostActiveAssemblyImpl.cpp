/*
 * Creates the parts of the warrants list and links them into one screen. The interactor, the
 * controller, the wireframe and the data source come first, because the presenter takes three of
 * them and the wireframe needs the controller. The links back to the presenter can only be set
 * once it exists.
 */
#include "Controllers/MainWorkflow/MostActiveModule/MostActiveAssemblyImpl.h"

#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/DataSource/MostActiveDataSource.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/Interactor/MostActiveInteractor.h"
#include "Controllers/MainWorkflow/MostActiveModule/ApplicationLogic/MostActivePresenter.h"
#include "Controllers/MainWorkflow/MostActiveModule/MostActiveWireframe.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveController.h"
#include "Controllers/MainWorkflow/MostActiveModule/UserInterface/View/View/MostActiveVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Platform/Widgets/MemoryStorage.h"

ui::ViewController* MostActiveAssemblyImpl::buildModule()
{
    // The feed's facade is passed as a function, so the interactor's live updates decide when to
    // make it.
    auto interactor = std::make_shared<MostActiveInteractor>(
        serviceFactory()->makeWarrantsContentService(), [] { return SocketsFacadeImpl::make(); },
        std::make_unique<AppActivityService>());
    interactor->subscribeToAppActivity();
    auto* vc = new MostActiveVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<MostActiveWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<MostActiveDataSource>(std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<MostActivePresenter>(interactor, wireframe, dataSource);

    // The presenter owns the interactor and the data source, so both refer back to it weakly;
    // strong references would form a cycle that is never freed.
    interactor->setOutput(presenter);
    vc->setEventHandler(presenter);
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    // The table shows the same storage that the data source fills, so the rows need no copying
    // between them.
    vc->controller()->setup(dataSource->storage());
    return vc;
}
