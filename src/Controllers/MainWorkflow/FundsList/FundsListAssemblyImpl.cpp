#include "Controllers/MainWorkflow/FundsList/FundsListAssemblyImpl.h"

#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/DataSource/FundsListDataSource.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/FundsListPresenter.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/Interactor/FundsListInteractor.h"
#include "Controllers/MainWorkflow/FundsList/FundsListWireframe.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListCollectionController.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListTableController.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListVC.h"
#include "Controllers/ModuleBase/ServiceFactory.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Platform/Widgets/MemoryStorage.h"

FundsListModule FundsListAssemblyImpl::buildModule(K::FundType type)
{
    auto interactor = std::make_shared<FundsListInteractor>(type, serviceFactory()->makeFundsDataProvider(),
                                                            &FundsListAssemblyImpl::makeSocketsFacade,
                                                            std::make_unique<AppActivityService>());
    interactor->subscribeToAppActivity();
    auto* vc = new FundsListVC(serviceFactory()->makeErrorHandler());
    auto wireframe = std::make_shared<FundsListWireframe>(assemblyFactory(), vc);
    auto dataSource = std::make_shared<FundsListDataSource>(std::make_shared<ui::MemoryStorage>(),
                                                            std::make_shared<ui::MemoryStorage>());
    auto presenter = std::make_shared<FundsListPresenter>(interactor, wireframe, dataSource);

    interactor->setOutput(presenter);
    vc->eventHandler = presenter;
    dataSource->setDelegate(presenter);
    presenter->setUserInterface(vc);
    vc->tableController()->setup(dataSource->tableStorage());
    vc->collectionController()->setup(dataSource->collectionStorage());
    return { presenter, vc };
}

std::unique_ptr<SocketsFacade> FundsListAssemblyImpl::makeSocketsFacade()
{
    return SocketsFacadeImpl::make();
}
