#include "Controllers/MainWorkflow/Warrants/WarrantsWireframe.h"

#include "Controllers/MainWorkflow/Filter/ApplicationLogic/FilterModuleInterface.h"
#include "Controllers/MainWorkflow/Filter/FilterAssembly.h"
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Platform/Widgets/NavigationController.h"

#include <QPointer>

WarrantsWireframe::WarrantsWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                                     std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : BaseWireframe(assemblyFactory, viewController)
    , requiredAuthorizationWireframe_(std::move(requiredAuthorizationWireframe))
{
}

WarrantsWireframe::~WarrantsWireframe() = default;

void WarrantsWireframe::openFilter(const FilterDomainModel& filter, std::optional<K::Warrants::ModuleType> moduleType,
                                   std::weak_ptr<FilterModuleDelegate> delegate)
{
    ui::ViewController* list = viewController();
    if (!list) {
        return;
    }
    requiredAuthorizationWireframe_->performAuthorized(
        list,
        [factory = assemblyFactory(), filter, moduleType, delegate = std::move(delegate),
         weakList = QPointer<ui::ViewController>(list)] {
            if (!weakList) {
                return;
            }
            ui::ViewController* screen = factory->makeFilterAssembly()->buildModule(
                [&](const std::shared_ptr<FilterModuleInterface>& module) {
                    module->configure(delegate, filter, moduleType);
                });
            auto* navigation = new ui::NavigationController(screen);
            navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
            weakList->present(navigation, true);
            if (navigation->presentingViewController() == nullptr) {
                delete navigation; // refused: the list is not on screen or already presents one
            }
        });
}

void WarrantsWireframe::openWarrantDetails(const QString& warrantId)
{
    ui::ViewController* list = viewController();
    ui::NavigationController* navigation = list ? list->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    navigation->pushViewController(assemblyFactory()->makeWarrantDetailsAssembly()->buildModule(warrantId), true);
}
