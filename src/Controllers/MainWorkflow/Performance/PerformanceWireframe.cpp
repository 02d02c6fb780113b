/*
 * Opens the two screens reachable from the performance page. Each method first looks for what it
 * needs to show the screen, and builds nothing if that is gone.
 */
#include "Controllers/MainWorkflow/Performance/PerformanceWireframe.h"

#include "Controllers/MainWorkflow/Warrants/WarrantsAssembly.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleInput.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Platform/Widgets/NavigationController.h"

void PerformanceWireframe::openTopWarrants(const FilterDomainModel& filter)
{
    ui::ViewController* page = viewController();
    // Null both when the page is gone and when it is in no navigation stack, so one check covers
    // both.
    ui::NavigationController* navigation = page ? page->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    WarrantsModule module = assemblyFactory()->makeWarrantsAssembly()->buildModule();
    // Mode and filter are set before the push, so the list appears already configured.
    module.input->setModuleType(K::Warrants::ModuleType::topWarrants);
    module.input->applyFilter(filter);
    navigation->pushViewController(module.viewController, true);
}

void PerformanceWireframe::openLandscapeChart(const LandscapeChartAssembly::Configure& configure)
{
    ui::ViewController* page = viewController();
    if (!page) {
        return;
    }
    ui::ViewController* chart = assemblyFactory()->makeLandscapeChartAssembly()->buildModule(configure);
    chart->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    page->present(chart, true);
    // Without a presenting controller nobody has taken the chart over, and it would leak.
    if (chart->presentingViewController() == nullptr) {
        delete chart; // refused: the page is not on top of its window
    }
}
