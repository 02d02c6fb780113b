/*
 * Opens the screens that follow the warrants list. The filter may have to wait for a login, so
 * everything it needs is captured by value and the list itself only weakly; the details page needs
 * just the warrant's id.
 */
#include "Controllers/MainWorkflow/Warrants/WarrantsWireframe.h"

#include "Controllers/MainWorkflow/Filter/ApplicationLogic/FilterModuleInterface.h"
#include "Controllers/MainWorkflow/Filter/FilterAssembly.h"
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"

#include <QPointer>

void WarrantsWireframe::openFilter(const FilterDomainModel& filter, std::optional<K::Warrants::ModuleType> moduleType,
                                   std::weak_ptr<FilterModuleDelegate> delegate)
{
    ui::ViewController* list = viewController();
    if (!list) {
        return;
    }
    // The filter is copied because the caller's object may be gone by the time the login finishes;
    // WarrantsPresenter::filtersSelected passes a local.
    requiredAuthorizationWireframe()->performAuthorized(
        list,
        [factory = assemblyFactory(), filter, moduleType, delegate = std::move(delegate),
         weakList = QPointer<ui::ViewController>(list)] {
            // The list may have been closed during the login, and then there is nothing to present
            // the filter on.
            if (!weakList) {
                return;
            }
            // The inner callback captures by reference, so it has to run while buildModule is
            // still executing. It configures the filter module before the screen is presented.
            presentFilter(
                weakList,
                factory->makeFilterAssembly()->buildModule([&](const std::shared_ptr<FilterModuleInterface>& module) {
                    module->configure(delegate, filter, moduleType);
                }));
        });
}

void WarrantsWireframe::openWarrantDetails(const QString& warrantId)
{
    // A builder is passed instead of a finished page, so the page is created only if pushDetails
    // calls it.
    pushDetails([&] { return assemblyFactory()->makeWarrantDetailsAssembly()->buildModule(warrantId); });
}
