#include "DeepLinkingManager.h"

#include "Application/TopNavigation.h"
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/NewsDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsAssembly.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/NavigationItem.h"
#include "Platform/Widgets/ViewController.h"

#include <QPointer>

DeepLinkingManager::DeepLinkingManager(AssemblyFactory* assemblyFactory,
                                       std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : assemblyFactory_(assemblyFactory)
    , requiredAuthorizationWireframe_(std::move(requiredAuthorizationWireframe))
{
}

DeepLinkingManager::~DeepLinkingManager() = default;

void DeepLinkingManager::handle(const QString& productId, NotificationDomainModel::ProductType productType,
                                ui::Window* window)
{
    // The manager lives as long as the process (the composition root keeps it), so the deferred
    // opening after a dismissal may refer to it.
    withTopNavigationController(window, [this, productId, productType](ui::NavigationController* navigationController) {
        open(productId, productType, navigationController);
    });
}

void DeepLinkingManager::open(const QString& productId, NotificationDomainModel::ProductType productType,
                              ui::NavigationController* navigationController)
{
    if (!navigationController) {
        return;
    }
    ui::Application* application = ui::Application::shared();
    if (application->applicationIconBadgeNumber() > 0) {
        application->setApplicationIconBadgeNumber(application->applicationIconBadgeNumber() - 1);
    }

    using Type = NotificationDomainModel::ProductType;
    ui::ViewController* page = nullptr;
    switch (productType) {
    case Type::news: {
        QPointer<ui::NavigationController> guarded(navigationController);
        requiredAuthorizationWireframe_->performAuthorized(navigationController, [this, productId, guarded] {
            if (guarded) {
                openNewsDetails(productId, guarded);
            }
        });
        return;
    }
    case Type::warrant:
        page = assemblyFactory_->makeWarrantDetailsAssembly()->buildModule(productId,
                                                                           K::Stats::SourceType::pushNotification);
        break;
    case Type::index: page = openDetails(K::StockDetails::ModuleType::indexInfo(productId)); break;
    case Type::underlying: page = openDetails(K::StockDetails::ModuleType::underlyingInfo(productId)); break;
    case Type::currencyPair: page = openDetails(K::StockDetails::ModuleType::currencyPairInfo(productId)); break;
    case Type::preciousMetal: page = openDetails(K::StockDetails::ModuleType::preciousMetalInfo(productId)); break;
    case Type::etf:
    case Type::mf: page = openDetails(K::StockDetails::ModuleType::fundInfo(productId)); break;
    }
    if (page) {
        navigationController->pushViewController(page, true);
    }
}

ui::ViewController* DeepLinkingManager::openDetails(const K::StockDetails::ModuleType& moduleType)
{
    return assemblyFactory_->makeStockDetailsAssembly()->buildModule(moduleType,
                                                                     K::Stats::SourceType::pushNotification);
}

void DeepLinkingManager::openNewsDetails(const QString& newsId, ui::NavigationController* navigationController)
{
    if (!navigationController) {
        return;
    }
    ui::ViewController* page = assemblyFactory_->makeNewsDetailsAssembly()->buildModule(
        [&newsId](const std::shared_ptr<NewsDetailsModuleInterface>& module) {
            module->setSourceType(K::Stats::SourceType::pushNotification);
            module->setNewsId(newsId);
        });
    page->navigationItem()->setLargeTitleDisplayMode(ui::NavigationItem::LargeTitleDisplayMode::Never);
    navigationController->pushViewController(page, true);
}
