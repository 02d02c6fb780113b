/*
 * Opens the alert editor over the list. The editor is built and configured first, then wrapped in
 * a navigation controller and presented, and a refused presentation is cleaned up on the spot.
 */
#include "Controllers/MainWorkflow/Alerts/AlertsWireframe.h"

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertModuleInterface.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Library/Constants/AlertModuleType.h"
#include "Platform/Widgets/NavigationController.h"

AlertsWireframe::AlertsWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                                 std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : BaseWireframe(assemblyFactory, viewController)
    , requiredAuthorizationWireframe_(std::move(requiredAuthorizationWireframe))
{
}

// Defined here, where RequiredAuthorizationWireframe is a complete type: the header only
// forward-declares it, and unique_ptr needs the full type to delete it.
AlertsWireframe::~AlertsWireframe() = default;

void AlertsWireframe::presentSetAlert(const K::AlertModuleType& alertType,
                                      std::weak_ptr<SetAlertModuleDelegate> delegate)
{
    ui::ViewController* list = viewController();
    if (!list) {
        return;
    }
    // The closure captures both arguments by reference, so it is valid only until this method
    // returns and must not be kept.
    ui::ViewController* editor = assemblyFactory()->makeSetAlertAssembly()->buildModule(
        [&alertType, &delegate](const std::shared_ptr<SetAlertModuleInterface>& module) {
            module->setAlertType(alertType);
            module->setModuleDelegate(delegate);
        });
    auto* navigation = new ui::NavigationController(editor);
    navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    list->present(navigation, true);
    // The presenting controller tells whether present() took effect; while it is null, the
    // navigation controller still belongs to this method.
    if (navigation->presentingViewController() == nullptr) {
        delete navigation; // refused: the list is not in a window or already presents a screen
    }
}
