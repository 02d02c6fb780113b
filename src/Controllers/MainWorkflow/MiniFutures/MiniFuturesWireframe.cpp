#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesWireframe.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssembly.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/MiniFuturesFilterModuleInterface.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/MiniFuturesFilterAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Platform/Widgets/NavigationController.h"

MiniFuturesWireframe::MiniFuturesWireframe(
    AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
    std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : BaseWireframe(assemblyFactory, viewController)
    , requiredAuthorizationWireframe_(std::move(requiredAuthorizationWireframe))
{
}

MiniFuturesWireframe::~MiniFuturesWireframe() = default;

void MiniFuturesWireframe::openFilter(const MiniFuturesFilterDomainModel& filter,
                                      std::optional<K::MiniFutures::ModuleType> moduleType,
                                      std::weak_ptr<MiniFuturesFilterModuleDelegate> delegate)
{
    ui::ViewController* list = viewController();
    if (!list) {
        return;
    }
    ui::ViewController* screen = assemblyFactory()->makeMiniFuturesFilterAssembly()->buildModule(
        [&](const std::shared_ptr<MiniFuturesFilterModuleInterface>& module) {
            module->configure(delegate, filter, moduleType);
        });
    auto* navigation = new ui::NavigationController(screen);
    navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
    list->present(navigation, true);
    if (navigation->presentingViewController() == nullptr) {
        delete navigation; // refused: the list is not on screen or already presents one
    }
}

void MiniFuturesWireframe::openMiniFutureDetails(qint64 miniFutureId)
{
    ui::ViewController* list = viewController();
    ui::NavigationController* navigation = list ? list->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    navigation->pushViewController(
        assemblyFactory()->makeMiniFutureDetailsAssembly()->buildModule(QString::number(miniFutureId)), true);
}
