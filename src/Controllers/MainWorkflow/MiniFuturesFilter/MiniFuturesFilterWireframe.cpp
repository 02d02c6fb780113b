#include "Controllers/MainWorkflow/MiniFuturesFilter/MiniFuturesFilterWireframe.h"

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Platform/Widgets/NavigationController.h"

void MiniFuturesFilterWireframe::openAllMiniFutures()
{
    ui::ViewController* controller = viewController();
    ui::NavigationController* navigation = controller ? controller->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    const MiniFuturesModule module = assemblyFactory()->makeMiniFuturesAssembly()->buildModule();
    navigation->pushViewController(module.viewController, true);
}
