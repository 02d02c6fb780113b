/*
 * Carries out the moves away from the watchlist. The three detail methods build a page and give it
 * to push, which either shows or deletes it; the alert editor goes through the login gate and is
 * presented modally instead. Each path checks that the watchlist's controller is still there
 * before it builds anything.
 */
#include "Controllers/MainWorkflow/Watchlist/WatchlistWireframe.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssembly.h"
#include "Controllers/MainWorkflow/SetAlert/ApplicationLogic/SetAlertModuleInterface.h"
#include "Controllers/MainWorkflow/SetAlert/SetAlertAssembly.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssembly.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"
#include "Library/BaseModule/RequiredAuthorizationWireframe.h"
#include "Library/Constants/AlertModuleType.h"
#include "Platform/Widgets/NavigationController.h"

WatchlistWireframe::WatchlistWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController,
                                       std::unique_ptr<RequiredAuthorizationWireframe> requiredAuthorizationWireframe)
    : BaseWireframe(assemblyFactory, viewController)
    , requiredAuthorizationWireframe_(std::move(requiredAuthorizationWireframe))
{
}

// Defined here because the header only declares the gate's class, and the unique_ptr needs the
// complete type to delete it.
WatchlistWireframe::~WatchlistWireframe() = default;

// Takes ownership of the page: without a controller or a navigation controller around it, nobody
// else would free the page, so it is deleted here.
void WatchlistWireframe::push(ui::ViewController* page)
{
    ui::ViewController* watchlist = viewController();
    ui::NavigationController* navigation = watchlist ? watchlist->navigationController() : nullptr;
    if (!navigation) {
        delete page;
        return;
    }
    navigation->pushViewController(page, true);
}

void WatchlistWireframe::showProductDetails(const K::StockDetails::ModuleType& moduleType)
{
    // Asked before building, so no page is made for a watchlist that is gone; push still has to
    // check for the navigation controller.
    if (!viewController()) {
        return;
    }
    push(assemblyFactory()->makeStockDetailsAssembly()->buildModule(moduleType, K::Stats::SourceType::nonSpecified));
}

void WatchlistWireframe::showWarrantDetails(const QString& id)
{
    if (!viewController()) {
        return;
    }
    push(assemblyFactory()->makeWarrantDetailsAssembly()->buildModule(id, K::Stats::SourceType::nonSpecified));
}

void WatchlistWireframe::showMiniFutureDetails(const QString& id)
{
    if (!viewController()) {
        return;
    }
    push(assemblyFactory()->makeMiniFutureDetailsAssembly()->buildModule(id));
}

void WatchlistWireframe::showSetAlert(const K::AlertModuleType& alertType)
{
    ui::ViewController* watchlist = viewController();
    if (!watchlist) {
        return;
    }
    // The action may run after a login, long after this call returned. It therefore captures the
    // factory pointer and a copy of the alert type instead of this wireframe, and holds the
    // watchlist through a QPointer.
    requiredAuthorizationWireframe_->performAuthorized(
        watchlist, [factory = assemblyFactory(), alertType, weakWatchlist = QPointer<ui::ViewController>(watchlist)] {
            // The watchlist can be destroyed while the login is open; the QPointer is null then.
            if (!weakWatchlist) {
                return;
            }
            ui::ViewController* editor = factory->makeSetAlertAssembly()->buildModule(
                [&alertType](const std::shared_ptr<SetAlertModuleInterface>& module) {
                    module->setAlertType(alertType);
                });
            auto* navigation = new ui::NavigationController(editor);
            navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
            weakWatchlist->present(navigation, true);
            // A presenter is set only when the presentation was accepted, so its absence means
            // that the new controller still belongs to this code.
            if (navigation->presentingViewController() == nullptr) {
                delete navigation; // refused: the watchlist is not on screen or already presents one
            }
        });
}
