/*
 * Opens a warrant's details on the navigation stack that holds the list. Without a controller or a
 * navigation controller the call does nothing, and the details page is not even built.
 */
#include "Controllers/MainWorkflow/MostActiveModule/MostActiveWireframe.h"

#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Platform/Widgets/NavigationController.h"

void MostActiveWireframe::openWarrantDetails(const QString& id)
{
    ui::ViewController* vc = viewController();
    ui::NavigationController* navigation = vc ? vc->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    navigation->pushViewController(assemblyFactory()->makeWarrantDetailsAssembly()->buildModule(id), true);
}
