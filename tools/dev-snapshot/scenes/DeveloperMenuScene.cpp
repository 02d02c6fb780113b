// Scene "developer-menu": the developer menu at the root of a navigation controller, its eleven
// entries titled with their case names.

#include "ScreenScene.h"

#include "Controllers/Debug/DeveloperMenu/UserInterface/View/View/DebugVC.h"
#include "Platform/Widgets/NavigationController.h"

namespace {

QImage render(const SceneRegistry::Options& options)
{
    ScreenScene scene(options);
    auto* menu = new DebugVC(scene.assemblyFactory().serviceFactory(), &scene.assemblyFactory());
    scene.window().setRootViewController(new ui::NavigationController(menu));
    return scene.picture();
}

const SceneRegistry::Registration registration({
    QStringLiteral("developer-menu"),
    QStringLiteral("The developer menu: eleven plain rows with black separators, titled with their entry names."),
    render,
});

} // namespace
