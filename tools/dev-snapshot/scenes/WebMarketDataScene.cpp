// Scene "web-market-data": the market-data document as the disclaimers list opens it (its first
// row), a web page under its back button, built through the application's own factories.

#include "ScreenScene.h"

#include "Controllers/MainWorkflow/Disclaimers/ApplicationLogic/DisclaimersModuleInterface.h"
#include "Controllers/MainWorkflow/Disclaimers/DisclaimersAssembly.h"
#include "Controllers/MainWorkflow/Disclaimers/UserInterface/View/View/DisclaimersVC.h"
#include "Platform/Widgets/NavigationController.h"

namespace {

QImage render(const SceneRegistry::Options& options)
{
    ScreenScene scene(options);
    auto* list = qobject_cast<DisclaimersVC*>(scene.assemblyFactory().makeDisclaimersAssembly()->buildModule());
    if (!list)
        return {};
    scene.window().setRootViewController(new ui::NavigationController(list));
    // A tap on the first row, as the list's table hands it over.
    if (list->eventHandler)
        list->eventHandler->didSelectRow({ 0, 0 });
    return scene.picture();
}

const SceneRegistry::Registration registration({
    QStringLiteral("web-market-data"),
    QStringLiteral("The market-data document on a web page under its back button (\"Disclaimer\")."),
    render,
});

} // namespace
