#include "Controllers/MainWorkflow/Filter/FilterWireframe.h"

#include "Controllers/MainWorkflow/Warrants/WarrantsAssembly.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleInput.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Platform/Widgets/NavigationController.h"

void FilterWireframe::openAllWarrants()
{
    ui::ViewController* controller = viewController();
    ui::NavigationController* navigation = controller ? controller->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    const WarrantsModule module = assemblyFactory()->makeWarrantsAssembly()->buildModule();
    if (module.input) {
        module.input->setModuleType(K::Warrants::ModuleType::allWarrantsList);
    }
    navigation->pushViewController(module.viewController, true);
}
