#include "Controllers/MainWorkflow/FundsList/FundsListWireframe.h"

#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Platform/Widgets/NavigationController.h"

void FundsListWireframe::openFundDetails(const QString& id)
{
    ui::ViewController* vc = viewController();
    ui::NavigationController* navigation = vc ? vc->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    ui::ViewController* details = assemblyFactory()->makeStockDetailsAssembly()->buildModule(
        K::StockDetails::ModuleType::fundInfo(id), K::Stats::SourceType::nonSpecified);
    navigation->pushViewController(details, true);
}
