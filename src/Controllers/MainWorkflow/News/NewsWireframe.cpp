/*
 * Opens a news item's page from the list by building the details module, configuring it and
 * pushing its view controller on the list's navigation stack.
 */
#include "Controllers/MainWorkflow/News/NewsWireframe.h"

#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/NewsDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Platform/Widgets/NavigationController.h"

void NewsWireframe::openNewsDetails(const QString& newsId, std::weak_ptr<NewsDetailsModuleDelegate> moduleDelegate)
{
    ui::ViewController* list = viewController();
    ui::NavigationController* navigation = list ? list->navigationController() : nullptr;
    // Checked before the page is built, so that no page is made that nothing would show or own.
    if (!navigation) {
        return;
    }
    // The closure captures the parameters by reference, so it must run before this method returns.
    // It gives the page its item and delegate ahead of the push.
    ui::ViewController* page = assemblyFactory()->makeNewsDetailsAssembly()->buildModule(
        [&](const std::shared_ptr<NewsDetailsModuleInterface>& module) {
            module->setNewsId(newsId);
            module->setModuleDelegate(moduleDelegate);
        });
    navigation->pushViewController(page, true);
}
