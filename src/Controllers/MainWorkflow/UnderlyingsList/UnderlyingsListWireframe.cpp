/*
 * Opens a product's details on top of the share list, provided the list sits in a navigation
 * controller.
 */
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListWireframe.h"

#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Platform/Widgets/NavigationController.h"

void UnderlyingsListWireframe::openDetails(const K::StockDetails::ModuleType& moduleType)
{
    ui::ViewController* vc = viewController();
    ui::NavigationController* navigation = vc ? vc->navigationController() : nullptr;
    // Checked before the details are built, so no screen is created that nothing would show.
    if (!navigation) {
        return;
    }
    ui::ViewController* details = assemblyFactory()->makeStockDetailsAssembly()->buildModule(
        moduleType, K::Stats::SourceType::nonSpecified);
    navigation->pushViewController(details, true);
}
