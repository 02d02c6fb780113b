// Scene "disclaimers": the list of the legal documents, pushed above a menu page as the More tab
// opens it, built through the application's own factories.

#include "ScreenScene.h"

#include "Controllers/MainWorkflow/Disclaimers/DisclaimersAssembly.h"
#include "Platform/Widgets/NavigationController.h"

namespace {

QImage render(const SceneRegistry::Options& options)
{
    ScreenScene scene(options);
    auto* menu = new ui::ViewController;
    menu->setTitle(QStringLiteral("More"));
    auto* navigation = new ui::NavigationController(menu);
    scene.window().setRootViewController(navigation);
    navigation->pushViewController(scene.assemblyFactory().makeDisclaimersAssembly()->buildModule(), false);
    return scene.picture();
}

const SceneRegistry::Registration registration({
    QStringLiteral("disclaimers"),
    QStringLiteral("The disclaimers list: market data and terms of use, each in a card with an arrow."),
    render,
});

} // namespace
