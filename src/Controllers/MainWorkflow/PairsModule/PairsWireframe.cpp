/*
 * Turns a pair's id and content type into the matching details module and pushes it on the
 * navigation controller that holds the page.
 */
#include "Controllers/MainWorkflow/PairsModule/PairsWireframe.h"

#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Platform/Widgets/NavigationController.h"

void PairsWireframe::openPairDetails(qint64 id, K::Pairs::ContentType type)
{
    ui::ViewController* vc = viewController();
    ui::NavigationController* navigation = vc ? vc->navigationController() : nullptr;
    // Checked before the details are built, since the new controller is a raw pointer that only
    // the push below hands on.
    if (!navigation) {
        return;
    }
    const QString text = QString::number(id);
    // Id 42 becomes currencyPairInfo("42") on a currency page and preciousMetalInfo("42") on a
    // metals page.
    const K::StockDetails::ModuleType moduleType = type == K::Pairs::ContentType::currency
        ? K::StockDetails::ModuleType::currencyPairInfo(text)
        : K::StockDetails::ModuleType::preciousMetalInfo(text);
    ui::ViewController* details = assemblyFactory()->makeStockDetailsAssembly()->buildModule(
        moduleType, K::Stats::SourceType::nonSpecified);
    navigation->pushViewController(details, true);
}
