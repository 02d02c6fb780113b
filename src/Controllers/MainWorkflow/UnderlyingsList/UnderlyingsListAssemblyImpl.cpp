/*
 * Builds the share list's objects and wires them together. The interactor, view controller,
 * wireframe and data source come first, since the presenter's constructor needs them or what is
 * built on them. The links back to the presenter follow once it exists. The result carries the
 * presenter and the view controller, whose raw pointer passes to the caller.
 */
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListAssemblyImpl.h"

#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSource.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/Interactor/UnderlyingsListInteractor.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListPresenter.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListWireframe.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListCollectionController.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListTableController.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Platform/Widgets/MemoryStorage.h"

UnderlyingsListModule UnderlyingsListAssemblyImpl::buildModule(K::UnderlyingType type)
{
    // The facade is passed as a function that makes one, not as a finished object.
    auto interactor = std::make_shared<UnderlyingsListInteractor>(type, serviceFactory()->makeUnderlyingsDataProvider(),
                                                                  &UnderlyingsListAssemblyImpl::makeSocketsFacade,
                                                                  std::make_unique<AppActivityService>());
    interactor->subscribeToAppActivity();
    auto* vc = new UnderlyingsListVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<UnderlyingsListWireframe>(assemblyFactory(), vc);
    // The first storage is for the tiles and the second for the rows. Both have the same type, so
    // swapping them would still compile.
    auto dataSource = std::make_shared<UnderlyingsListDataSource>(std::make_shared<ui::MemoryStorage>(),
                                                                  std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<UnderlyingsListPresenter>(interactor, wireframe, dataSource);

    // These links cannot be constructor arguments, because each side would need the other to exist
    // first.
    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    // Each controller must show the very storage the data source writes to, or updates would never
    // reach the screen.
    vc->tableController()->setup(dataSource->tableStorage());
    vc->collectionController()->setup(dataSource->collectionStorage());
    return { presenter, vc };
}

std::unique_ptr<SocketsFacade> UnderlyingsListAssemblyImpl::makeSocketsFacade()
{
    return SocketsFacadeImpl::make();
}
