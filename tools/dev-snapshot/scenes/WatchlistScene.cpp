// Scenes "watchlist" and "watchlist-search": the demo subscriber's watchlist tab as the tab bar
// installs it. "watchlist": one product of each kind, each section under its header, the share's
// row swiped open on its delete and alert buttons. "watchlist-search": the search for "al" begun
// in the field under the title, the bar showing the field alone, the matches grouped by kind:
//
//     dev-snapshot watchlist --scale 2
//     dev-snapshot watchlist-search --scale 2

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/TabBar/TabBarAssembly.h"
#include "Controllers/MainWorkflow/TabBar/UserInterface/View/View/TabBarVC.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/Interactor/WatchlistInteractor.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/WatchlistPresenter.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/Cell/WatchlistCell.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistController.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistVC.h"
#include "Controllers/MainWorkflow/Watchlist/UserInterface/View/View/WatchlistView.h"
#include "Library/UI/Appearance.h"
#include "Library/UI/Extensions/TableEmptyState.h"
#include "Library/UI/ReusableViews/ActivityIndicatorView.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationBarAppearance.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/SearchField.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>

namespace {

// Draws the watchlist inside the real tab bar: it signs in, selects the tab, waits for the first
// load, and then either opens a row's swipe buttons or types a search. Both ways meet again in one
// snapshot, taken only if ready is still true; otherwise the image is null. Events run during the
// waits, so the screen is held by a QPointer, which turns null if the screen is deleted. The
// shared navigation bar appearance is restored by a destructor, which covers each way out of
// render().
enum class Shown { swipedRow, searchResults };

QImage render(const SceneRegistry::Options& options, Shown shown)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    // Reads the appearance when constructed, so it has to stand before Appearance::setup(). A
    // destructor does the restoring because render() can also return from inside the window's
    // block. Locals are destroyed in reverse order, so the window and the assembly factory are
    // gone by then, while the demo session still stands.
    struct RestoredAppearance {
        ui::NavigationBarAppearance previous = ui::NavigationBarAppearance::defaultAppearance();
        ~RestoredAppearance() { ui::NavigationBarAppearance::setDefault(previous); }
    } restoredAppearance;
    Appearance::setup();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    QImage image;
    {
        ui::Window window;
        window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
        window.makeKeyAndVisible();
        // The tab bar is given the window when it is built; no root controller is set here, and
        // the snapshot below takes whatever root the window has.
        TabBarVC* tabBar = assemblyFactory.makeTabBarAssembly()->buildModule(&window);
        // Storing the type alone is not relied on to switch tabs: applySelectedTab() follows, and
        // only then is the selected controller asked for.
        tabBar->selectedTabType = K::TabBar::ButtonType::watchlist;
        tabBar->applySelectedTab();
        auto* navigation = qobject_cast<ui::NavigationController*>(tabBar->selectedViewController());
        // The watchlist is the bottom of its tab's stack. value(0) gives null for an empty stack
        // where at(0) would not be allowed, and the cast gives null for another kind of screen.
        QPointer<WatchlistVC> watchlist = navigation
            ? qobject_cast<WatchlistVC*>(navigation->viewControllers().value(0))
            : nullptr;
        if (!watchlist) {
            // This early way out empties the window too, just as the normal end does, before the
            // window is destroyed.
            window.setRootViewController(nullptr);
            return {};
        }
        ui::TableView* table = watchlist->contentView()->tableView();
        // Three things must hold together: the data has been loaded once, the table has sections,
        // and no activity indicator is visible. The indicator may not have been made yet, and a
        // null one counts as not visible; otherwise it would end up in the picture.
        bool ready = SceneRegistry::waitForAnswer([&] {
            return watchlist && watchlist->dataLoadedOnce() && table->numberOfSections() > 0
                && !(watchlist->animatedActivityIndicatorIfMade()
                     && watchlist->animatedActivityIndicatorIfMade()->isVisible());
        });
        if (ready && shown == Shown::swipedRow) {
            for (ui::TableViewCell* cell : table->visibleCells()) {
                // Visible cells may be of other classes, for which the cast gives null, and a cell
                // may have no view model; both are passed over. The row is found by its id, not by
                // its position, so the order of the list does not matter.
                auto* row = dynamic_cast<WatchlistCell*>(cell);
                if (row && row->viewModel() && row->viewModel()->id() == QStringLiteral("2001")) {
                    row->showSwipe();
                }
            }
        }
        if (ready && shown == Shown::searchResults) {
            ui::SearchField* search = watchlist->searchField();
            // Focus comes before the keys, so that the search has begun when the first letter
            // arrives.
            search->textField()->setFocus();
            // The text filters the product list once it has arrived.
            auto presenter = std::dynamic_pointer_cast<WatchlistPresenter>(watchlist->eventHandler);
            auto* interactor = presenter ? dynamic_cast<WatchlistInteractor*>(presenter->interactor().get()) : nullptr;
            ready = interactor && SceneRegistry::waitForAnswer([&] { return interactor->searchItems() != nullptr; });
            // Typed as a user types: the screen hears only the user's edits.
            for (const QString& key : { QStringLiteral("a"), QStringLiteral("l") }) {
                // The letter travels as the event's text; the key code is 0. sendEvent() delivers
                // before it returns, so the event can live on the stack, and "a" has been handled
                // before "l" is sent.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
                QCoreApplication::sendEvent(search->textField(), &press);
            }
            // Matches count as shown once the table has no empty view and its storage has both
            // items and sections. The storage is fetched from the manager on each check, so the
            // test follows the one the table shows at that moment, even if the search has
            // exchanged it.
            ready = ready && SceneRegistry::waitForAnswer([&] {
                        return !emptyView(*table)
                            && watchlist->controller()->manager()->storage()->totalNumberOfItems() > 0
                            && watchlist->controller()->manager()->storage()->numberOfSections() > 0;
                    });
        }
        if (ready) {
            // Runs the events left over from the last change, such as layout, so that the picture
            // does not catch a state in between.
            for (int pass = 0; pass < 5; ++pass) {
                QEventLoop().processEvents();
            }
            // The root controller is drawn, not the window as such, which takes in the tab bar
            // together with the watchlist.
            image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
        }
        window.setRootViewController(nullptr);
    }
    return image;
}

// The lambda fixes what is shown, since render() needs more than the options a scene receives.
// Both scenes share the loading steps and part only after the first wait.
const SceneRegistry::Registration watchlistRegistration({
    QStringLiteral("watchlist"),
    QStringLiteral("The demo subscriber's watchlist tab: one product of each kind under its section header, the "
                   "share's row swiped open on its delete and alert buttons."),
    [](const SceneRegistry::Options& options) { return render(options, Shown::swipedRow); },
    true,
});

const SceneRegistry::Registration searchRegistration({
    QStringLiteral("watchlist-search"),
    QStringLiteral("The watchlist's search for \"al\": the field alone in the bar, the matches grouped by kind."),
    [](const SceneRegistry::Options& options) { return render(options, Shown::searchResults); },
    true,
});

} // namespace
