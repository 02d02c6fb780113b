/*
 * Names the concrete classes of the warrants list and leaves creating and connecting them to the
 * shared buildFilteredList template. The new list has no kind, product or filter yet, so the
 * opener sets these through the returned module's input before showing it.
 */
#include "Controllers/MainWorkflow/Warrants/WarrantsAssemblyImpl.h"

#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/DataSource/WarrantsDataSource.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractor.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/WarrantsPresenter.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsVC.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsWireframe.h"
#include "Controllers/ModuleBase/FilteredList/FilteredListAssembly.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"

WarrantsModule WarrantsAssemblyImpl::buildModule()
{
    return buildFilteredList<WarrantsModule, WarrantsVC, WarrantsPresenter, WarrantsInteractor, WarrantsWireframe,
                             WarrantsDataSource>(*this, serviceFactory()->makeWarrantsContentService());
}
