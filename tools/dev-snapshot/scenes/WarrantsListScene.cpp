// Scenes "warrants-list-filtered" and "warrants-list-empty": the list of all warrants, pushed from
// the More menu, for the demo subscriber. The first with a filter applied (calls with a traded
// volume of at least 200,000: the filter text with the reset button, the column titles and the
// first page); the second with a filter no warrant meets (the filter bar and "No warrants found").
// Scene "mini-futures-list-filtered": the list of all mini-futures under a filter (longs).

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/Interactor/MiniFuturesInteractor.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/MiniFuturesPresenter.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesAssembly.h"
#include "Controllers/MainWorkflow/MiniFutures/MiniFuturesModuleInput.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesController.h"
#include "Controllers/MainWorkflow/MiniFutures/UserInterface/View/View/MiniFuturesVC.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractor.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/WarrantsPresenter.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsController.h"
#include "Controllers/MainWorkflow/Warrants/UserInterface/View/View/WarrantsVC.h"
#include "Controllers/MainWorkflow/Warrants/WarrantsAssembly.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Appearance.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>

namespace {

// Draws a product list under a filter, pushed onto a navigation stack above a "More" page. One
// template, render(), serves both warrants and mini-futures: the structs WarrantsList and
// MiniFuturesList give it the types, the way to build the screen and the filter. It lets the first
// load finish, applies the filter through the presenter, then waits until the interactor holds
// that filter and is idle before it takes the picture. If sign-in or a wait fails, the image
// returned is null.
enum class Kind { filtered, empty };

void settle()
{
    // Lets work that follows from the last answer, such as layout and repainting, run before the
    // snapshot; a later pass picks up what an earlier one queued.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
    }
}

// The compile-time description render() works from. A further list needs the same names: VC,
// Presenter, Interactor, Filter, build() and filter(), with a Filter that can be compared by ==.
struct WarrantsList {
    using VC = WarrantsVC;
    using Presenter = WarrantsPresenter;
    using Interactor = WarrantsInteractor;
    using Filter = FilterDomainModel;
    static auto build(AssemblyFactoryImpl& factory)
    {
        auto module = factory.makeWarrantsAssembly()->buildModule();
        // The type is set before the controller is handed back, so it is in place before render()
        // pushes the screen and waits for its first load.
        module.input->setModuleType(K::Warrants::ModuleType::allWarrantsList);
        return module.viewController;
    }
    static Filter filter(Kind kind)
    {
        Filter filter;
        filter.strikeType = K::StrikeType::call;
        // Both scenes ask for calls and differ only in this threshold: 200,000 leaves rows to
        // show, while 5,000,000 is 25 times as high and is meant to leave none. The empty scene
        // thus depends on the demo data having no call with so large a volume.
        filter.tradedVolume = kind == Kind::filtered ? 200000 : 5000000;
        return filter;
    }
};

struct MiniFuturesList {
    using VC = MiniFuturesVC;
    using Presenter = MiniFuturesPresenter;
    using Interactor = MiniFuturesInteractor;
    using Filter = MiniFuturesFilterDomainModel;
    static auto build(AssemblyFactoryImpl& factory)
    {
        auto module = factory.makeMiniFuturesAssembly()->buildModule();
        module.input->setModuleType(K::MiniFutures::ModuleType::allMiniFutures);
        return module.viewController;
    }
    // The kind is ignored, as one filter serves here; the registration below asks for
    // Kind::filtered, so render() also insists on at least one row.
    static Filter filter(Kind)
    {
        Filter filter;
        filter.strikeType = MiniFutureDomainModel::StrikeType::long_;
        return filter;
    }
};

template<typename List>
QImage render(const SceneRegistry::Options& options, Kind kind)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    // A copy taken before Appearance::setup() changes the shared default; it is put back once the
    // window has been destroyed, so a scene drawn later in the same process starts from the same
    // state.
    const ui::NavigationBarAppearance previousAppearance = ui::NavigationBarAppearance::defaultAppearance();
    Appearance::setup();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    QImage image;
    {
        ui::Window window;
        window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
        window.makeKeyAndVisible();
        auto* menu = new PlaceholderVC(QStringLiteral("More"), assemblyFactory.serviceFactory()->makeErrorHandler());
        menu->setTitle(QStringLiteral("More"));
        // The menu is the root of the stack and the list is pushed above it, so the list appears
        // as a second level and not as a root screen.
        auto* navigation = new ui::NavigationController(menu);
        window.setRootViewController(navigation);

        auto* vc = qobject_cast<typename List::VC*>(List::build(assemblyFactory));
        navigation->pushViewController(vc, false);
        // The interactor is reached by way of the screen's event handler and its presenter. Either
        // cast may give null, and a null interactor makes ready false before anything is called on
        // it.
        const auto presenter = std::dynamic_pointer_cast<typename List::Presenter>(vc->eventHandler);
        const auto interactor = presenter
            ? std::dynamic_pointer_cast<typename List::Interactor>(presenter->interactor())
            : nullptr;
        // The first load (with a saved filter, if any) ends first; the scene's filter replaces it.
        bool ready = interactor && SceneRegistry::waitForAnswer([&] { return !interactor->isLoadingData(); });
        // Kept in one variable because the same value is applied and later compared with what the
        // interactor holds.
        const typename List::Filter filter = List::filter(kind);
        if (ready) {
            // Given to the presenter rather than set on the interactor, so the filter bar and the
            // list both follow from the one call.
            presenter->filterApplied(filter);
        }
        ui::MemoryStorage* storage = vc->controller()->manager()->storage();
        // Being idle is not enough, since the interactor was idle before the filter was applied
        // too; the comparison ties the wait to the new filter. Rows are required for
        // Kind::filtered only: in the empty scene a count of 0 is the wanted result, and waiting
        // for more would never succeed. The leading ready keeps a null interactor from being used.
        ready = ready && SceneRegistry::waitForAnswer([&] {
                    return interactor->filterModel() == filter && !interactor->isLoadingData()
                        && (kind == Kind::empty || storage->totalNumberOfItems() > 0);
                });
        settle();
        if (ready) {
            image = ui::ViewSnapshot::image(&window, options.scale);
        }
        // The screens are taken off the window while it still exists, and the assembly factory,
        // declared outside this block, outlives them both.
        window.setRootViewController(nullptr);
    }
    ui::NavigationBarAppearance::setDefault(previousAppearance);
    return image;
}

// The template argument chooses the list and the Kind its filter; the other two registrations vary
// just these two.
const SceneRegistry::Registration filteredScene({
    QStringLiteral("warrants-list-filtered"),
    QStringLiteral("The list of all warrants under a filter: its text with the reset button, the column titles and "
                   "the first page."),
    [](const SceneRegistry::Options& options) { return render<WarrantsList>(options, Kind::filtered); },
    true,
});

const SceneRegistry::Registration emptyScene({
    QStringLiteral("warrants-list-empty"),
    QStringLiteral(
        "The list of all warrants under a filter no warrant meets: the filter bar and \"No warrants found\"."),
    [](const SceneRegistry::Options& options) { return render<WarrantsList>(options, Kind::empty); },
    true,
});

// Draws through the same render() as the warrants, so a change to its waits or its order of steps
// affects this scene as well.
const SceneRegistry::Registration miniFuturesScene({
    QStringLiteral("mini-futures-list-filtered"),
    QStringLiteral("The list of all mini-futures under a filter (longs): its text with the reset button, the column "
                   "titles and the first page."),
    [](const SceneRegistry::Options& options) { return render<MiniFuturesList>(options, Kind::filtered); },
    true,
});

} // namespace
