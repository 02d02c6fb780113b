// Scene "more": the More menu in the fifth tab of the tab bar, built through the application's own
// factories, with the settings row pressed.

#include "ScreenScene.h"

#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/Cell/More/MoreCell.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreVC.h"
#include "Controllers/MainWorkflow/MoreModule/UserInterface/View/View/MoreView.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssembly.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Library/Constants/More.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"

namespace {

// Opens the menu by the tab bar's own selection path, then finds it as the bottom controller of
// the selected tab's navigation stack. If that tab holds another kind of controller, the result is
// a null image.
QImage render(const SceneRegistry::Options& options)
{
    ScreenScene scene(options);
    TabBarVC* tabBar = scene.assemblyFactory().makeTabBarAssembly()->buildModule(&scene.window());
    tabBar->selectedTabType = K::TabBar::ButtonType::other;
    tabBar->applySelectedTab();
    // This picture is thrown away: the call is made for its rounds of event processing, so that
    // work posted by the tab change runs before the menu is looked up.
    scene.picture();
    auto* navigation = qobject_cast<ui::NavigationController*>(tabBar->selectedViewController());
    auto* menu = navigation ? qobject_cast<MoreVC*>(navigation->viewControllers().value(0)) : nullptr;
    if (!menu)
        return {};
    ui::Layout::layoutIfNeeded(menu->view());
    const int pressed = K::More::rawValue(K::More::Module::settings);
    // Without a cell for this row the scene still gives a picture, only with no row pressed.
    if (auto* row = qobject_cast<MoreCell*>(menu->contentView()->tableView()->cellForRow({ 0, pressed })))
        row->setHighlighted(true);
    // Taken after the highlight; picture() processes events again, so updates posted by it can run
    // first.
    return scene.picture();
}

const SceneRegistry::Registration registration({
    QStringLiteral("more"),
    QStringLiteral("The More menu in the fifth tab: six light cards with icon, title and arrow, settings pressed."),
    render,
});

} // namespace
