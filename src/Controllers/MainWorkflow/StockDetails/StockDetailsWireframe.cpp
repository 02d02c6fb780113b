#include "Controllers/MainWorkflow/StockDetails/StockDetailsWireframe.h"

#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssembly.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleInput.h"
#include "Controllers/MainWorkflow/Performance/PerformanceAssembly.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertModuleInterface.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertAssembly.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsAssembly.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsModuleInput.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Platform/Widgets/NavigationController.h"

namespace {

using Kind = K::StockDetails::ModuleType::Kind;

} // namespace

StockDetailsWireframe::StockDetailsWireframe(
    AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : BaseWireframe(assemblyFactory, viewController)
    , gate_(std::move(requiredAuthorizationWireframe))
{
    performanceModule_ = assemblyFactory->makePerformanceAssembly()->buildModule();

    warrantsModule_ = assemblyFactory->makeWarrantsAssembly()->buildModule();
    warrantsModule_.input->setModuleType(K::Warrants::ModuleType::productWarrants);

    miniFutureModule_ = assemblyFactory->makeMiniFuturesAssembly()->buildModule();
    miniFutureModule_.input->setModuleType(K::MiniFutures::ModuleType::underlying);

    pageControllers_ = { performanceModule_.viewController, warrantsModule_.viewController,
                         miniFutureModule_.viewController };
}

StockDetailsWireframe::~StockDetailsWireframe()
{
    // A page in a container belongs to it; the others are still ours.
    for (const QPointer<ui::ViewController>& page : pageControllers_) {
        if (page && !page->parentViewController()) {
            delete page.data();
        }
    }
}

QList<ui::ViewController*> StockDetailsWireframe::pages(const K::StockDetails::ModuleType& moduleType) const
{
    if (moduleType.kind == Kind::underlyingInfo || moduleType.kind == Kind::indexInfo) {
        return { performanceModule_.viewController, warrantsModule_.viewController, miniFutureModule_.viewController };
    }
    return { performanceModule_.viewController };
}

void StockDetailsWireframe::setProductId(const QString& productId)
{
    warrantsModule_.input->setProductId(productId);
    miniFutureModule_.input->setProductId(productId);
}

void StockDetailsWireframe::performAuthorized(std::function<void()> action)
{
    if (ui::ViewController* page = viewController()) {
        gate_->performAuthorized(page, std::move(action));
    }
}

void StockDetailsWireframe::openSetAlert(const K::AlertModuleType& type,
                                         const std::weak_ptr<SetAlertModuleDelegate>& delegate)
{
    performAuthorized(
        [factory = assemblyFactory(), type, delegate, page = QPointer<ui::ViewController>(viewController())] {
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
            if (navigation->presentingViewController() == nullptr) {
                delete navigation; // refused: the page is not on top of its window
            }
        });
}
