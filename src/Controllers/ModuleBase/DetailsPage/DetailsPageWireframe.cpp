/*
 * Puts the login gate in front of the actions of a product details page and presents the alert
 * editor from behind it. openSetAlert wraps its work in an action for performAuthorized, which
 * passes it to the gate together with the page.
 */
#include "Controllers/ModuleBase/DetailsPage/DetailsPageWireframe.h"

#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertModuleInterface.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Platform/Widgets/NavigationController.h"

#include <QPointer>

DetailsPageWireframe::DetailsPageWireframe(
    AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : BaseWireframe(assemblyFactory, viewController)
    , gate_(std::move(requiredAuthorizationWireframe))
{
}

// Defined here, where the gate's type is complete; the header only declares it, and the unique
// pointer needs the full type to delete it.
DetailsPageWireframe::~DetailsPageWireframe() = default;

void DetailsPageWireframe::performAuthorized(std::function<void()> action)
{
    if (ui::ViewController* page = viewController()) {
        gate_->performAuthorized(page, std::move(action));
    }
}

void DetailsPageWireframe::openSetAlert(const K::AlertModuleType& type,
                                        const std::weak_ptr<SetAlertModuleDelegate>& delegate)
{
    // The action may run only after a login, so it captures copies and a weak page pointer instead
    // of this wireframe.
    performAuthorized(
        [factory = assemblyFactory(), type, delegate, page = QPointer<ui::ViewController>(viewController())] {
            // Checked again because the page can be destroyed while the login is open.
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
            // A missing presenter shows that the presentation did not happen, which leaves the new
            // controller to be deleted here.
            if (navigation->presentingViewController() == nullptr) {
                delete navigation; // refused: the page is not on top of its window
            }
        });
}
