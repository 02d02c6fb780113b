/*
 * Builds a web page for one document and pushes it, animated, onto the navigation controller that
 * holds the list.
 */
#include "Controllers/MainWorkflow/Disclaimers/DisclaimersWireframe.h"

#include "Controllers/MainWorkflow/Web/ApplicationLogic/WebModuleInterface.h"
#include "Controllers/MainWorkflow/Web/WebAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BusinessLogic/Models/Products/Disclaimer.h"
#include "Platform/Widgets/NavigationController.h"

void DisclaimersWireframe::openDisclaimer(const Disclaimer& disclaimer)
{
    ui::ViewController* list = viewController();
    ui::NavigationController* navigation = list ? list->navigationController() : nullptr;
    // With the list gone or outside a navigation stack there is nowhere to push to, so no page is
    // built.
    if (!navigation)
        return;
    ui::ViewController* page = assemblyFactory()->makeWebAssembly()->buildModule(
        [&disclaimer](WebModuleInterface& web) {
            if (disclaimer.url())
                web.configure(disclaimer.title(), *disclaimer.url());
        });
    navigation->pushViewController(page, true);
}
