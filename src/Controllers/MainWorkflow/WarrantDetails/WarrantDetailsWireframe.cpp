/*
 * Leads from the warrant page through the login gate to the alert editor, which opens full screen
 * in a navigation controller of its own. The editor is built only when the gate runs the action,
 * so a login that is not completed creates nothing. As time can pass in between, the page is
 * checked both before the gate and again inside the action.
 */
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsWireframe.h"

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertModuleInterface.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Library/Constants/AlertModuleType.h"
#include "Platform/Widgets/NavigationController.h"

WarrantDetailsWireframe::WarrantDetailsWireframe(
    AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : BaseWireframe(assemblyFactory, viewController)
    , gate_(std::move(requiredAuthorizationWireframe))
{
}

WarrantDetailsWireframe::~WarrantDetailsWireframe() = default;

void WarrantDetailsWireframe::performAuthorized(std::function<void()> action)
{
    if (ui::ViewController* page = viewController()) {
        gate_->performAuthorized(page, std::move(action));
    }
}

void WarrantDetailsWireframe::presentSetAlert(const WarrantDomainModel& warrant,
                                              const std::weak_ptr<SetAlertModuleDelegate>& delegate)
{
    // Made before the gate and captured by value, because the warrant reference may no longer be
    // valid when the action runs.
    const K::AlertModuleType type = K::AlertModuleType::warrant(warrant);
    performAuthorized(
        [factory = assemblyFactory(), type, delegate, page = QPointer<ui::ViewController>(viewController())] {
            // The QPointer is null if the page was destroyed while the login was open.
            if (!page) {
                return;
            }
            ui::ViewController* editor = factory->makeSetAlertAssembly()->buildModule(
                [&](const std::shared_ptr<SetAlertModuleInterface>& module) {
                    module->setAlertType(type);
                    module->setModuleDelegate(delegate);
                });
            auto* navigation = new ui::NavigationController(editor);
            navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
            page->present(navigation, true);
            // A presented controller has a presenting one. Without it nobody has taken the
            // navigation controller, and it would leak together with the editor inside it.
            if (navigation->presentingViewController() == nullptr) {
                delete navigation; // refused: the page is not on top of its window
            }
        });
}
