/*
 * Names the concrete classes of the mini-futures list and leaves their creation and wiring to the
 * shared filtered-list builder. The builder receives this assembly and a content service made for
 * this one list, so two calls to buildModule do not share the service request made here.
 */
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssemblyImpl.h"

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/DataSource/MiniFuturesDataSource.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/Interactor/MiniFuturesInteractor.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/MiniFuturesPresenter.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesWireframe.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesVC.h"
#include "Controllers/ModuleBase/FilteredList/FilteredListAssembly.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"

MiniFuturesModule MiniFuturesAssemblyImpl::buildModule()
{
    return buildFilteredList<MiniFuturesModule, MiniFuturesVC, MiniFuturesPresenter, MiniFuturesInteractor,
                             MiniFuturesWireframe, MiniFuturesDataSource>(
        *this, serviceFactory()->makeMiniFuturesContentService());
}
