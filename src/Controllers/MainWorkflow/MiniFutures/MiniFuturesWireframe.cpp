/*
 * Opens the two screens reachable from the list: the filter, presented over it, and a
 * mini-future's details page, pushed. Both are built through the assembly factory at the moment
 * they are needed.
 */
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesWireframe.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssembly.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/MiniFuturesFilterModuleInterface.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/MiniFuturesFilterAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"

#include <QString>

void MiniFuturesWireframe::openFilter(const MiniFuturesFilterDomainModel& filter,
                                      std::optional<K::MiniFutures::ModuleType> moduleType,
                                      std::weak_ptr<MiniFuturesFilterModuleDelegate> delegate)
{
    ui::ViewController* list = viewController();
    if (!list) {
        return;
    }
    // The configuring lambda borrows this method's arguments by reference, so it must not be kept
    // beyond this call.
    presentFilter(list,
                  assemblyFactory()->makeMiniFuturesFilterAssembly()->buildModule(
                      [&](const std::shared_ptr<MiniFuturesFilterModuleInterface>& module) {
                          module->configure(delegate, filter, moduleType);
                      }));
}

void MiniFuturesWireframe::openMiniFutureDetails(qint64 miniFutureId)
{
    // Passes a function that builds the page, not a finished page, so pushDetails controls when it
    // is built. The numeric id becomes decimal text, 42 giving "42".
    pushDetails(
        [&] { return assemblyFactory()->makeMiniFutureDetailsAssembly()->buildModule(QString::number(miniFutureId)); });
}
