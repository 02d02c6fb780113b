#include "Controllers/MainWorkflow/MoreModule/MoreWireframe.h"

#include "Controllers/MainWorkflow/Alerts/AlertsAssembly.h"
#include "Controllers/MainWorkflow/Contact/ContactAssembly.h"
#include "Controllers/MainWorkflow/Disclaimers/DisclaimersAssembly.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssembly.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleInput.h"
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/SettingsModuleInterface.h"
#include "Controllers/MainWorkflow/SettingsModule/SettingsAssembly.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsAssembly.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleInput.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Platform/Widgets/NavigationController.h"

#include <QPointer>

namespace {

// Pushes the page on the navigation stack of the menu, animated; the page goes when there is none.
void pushOnto(ui::ViewController* menu, ui::ViewController* page)
{
    ui::NavigationController* navigation = menu ? menu->navigationController() : nullptr;
    if (!navigation) {
        delete page;
        return;
    }
    navigation->pushViewController(page, true);
}

} // namespace

MoreWireframe::MoreWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                             std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : BaseWireframe(assemblyFactory, viewController)
    , requiredAuthorizationWireframe_(std::move(requiredAuthorizationWireframe))
{
}

MoreWireframe::~MoreWireframe() = default;

void MoreWireframe::push(ui::ViewController* page)
{
    pushOnto(viewController(), page);
}

void MoreWireframe::openWarrants()
{
    if (!viewController())
        return;
    WarrantsModule module = assemblyFactory()->makeWarrantsAssembly()->buildModule();
    module.input->setModuleType(K::Warrants::ModuleType::allWarrantsList);
    push(module.viewController);
}

void MoreWireframe::openMiniFutures()
{
    if (!viewController())
        return;
    MiniFuturesModule module = assemblyFactory()->makeMiniFuturesAssembly()->buildModule();
    module.input->setModuleType(K::MiniFutures::ModuleType::allMiniFutures);
    push(module.viewController);
}

void MoreWireframe::openAlerts()
{
    ui::ViewController* menu = viewController();
    if (!menu)
        return;
    // The factory outlives the menu (the composition keeps it); the menu may be gone by the time
    // the login completes.
    AssemblyFactory* factory = assemblyFactory();
    QPointer<ui::ViewController> weakMenu(menu);
    requiredAuthorizationWireframe_->performAuthorized(menu, [factory, weakMenu] {
        if (weakMenu)
            pushOnto(weakMenu, factory->makeAlertsAssembly()->buildModule());
    });
}

void MoreWireframe::openSettings(std::weak_ptr<SettingsModuleDelegate> moduleDelegate)
{
    ui::ViewController* menu = viewController();
    if (!menu)
        return;
    AssemblyFactory* factory = assemblyFactory();
    QPointer<ui::ViewController> weakMenu(menu);
    requiredAuthorizationWireframe_->performAuthorized(menu, [factory, weakMenu, moduleDelegate] {
        if (!weakMenu)
            return;
        pushOnto(weakMenu,
                 factory->makeSettingsAssembly()->buildModule(
                     [&moduleDelegate](const std::shared_ptr<SettingsModuleInterface>& settings) {
                         settings->setModuleDelegate(moduleDelegate);
                     }));
    });
}

void MoreWireframe::openContact()
{
    if (viewController())
        push(assemblyFactory()->makeContactAssembly()->buildModule());
}

void MoreWireframe::openDisclaimers()
{
    if (viewController())
        push(assemblyFactory()->makeDisclaimersAssembly()->buildModule());
}

void MoreWireframe::openLogs()
{
    ui::ViewController* menu = viewController();
    if (!menu)
        return;
    auto* navigation = new ui::NavigationController(assemblyFactory()->makeLogsVC());
    navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    menu->present(navigation, true);
    if (navigation->presentingViewController() == nullptr)
        delete navigation; // refused: the menu is not in a window or already presents one
}
