// Scenes "warrants-filter-underlying" and "warrants-filter-search": the warrants filter presented
// full screen from a list, as the lists present it, for the demo subscriber. The first is the
// filter of one underlying's warrants (Alpenwerk: the all-warrants row, the strike price with
// the share's price marked); the second the general filter with "te" typed into the underlying
// search and the drop-down of the matching titles ("Tödi Textiles" among them).

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/Filter/ApplicationLogic/FilterModuleInterface.h"
#include "Controllers/MainWorkflow/Filter/FilterAssembly.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterController.h"
#include "Controllers/MainWorkflow/Filter/UserInterface/View/View/FilterVC.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Appearance.h"
#include "Library/UI/ReusableViews/Cell/Filter/FilterSliderCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/UnderlyingSearchCell.h"
#include "Platform/Widgets/DropDownList.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Platform/Widgets/TextField.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>

namespace {

// Draws the warrants filter as a picture: it signs in, presents the filter module over a
// placeholder page in a window of its own, waits for its rows, and snapshots the window. Kind runs
// through the whole of render(): it picks the filter and module type handed to the module, what
// has to arrive before the picture, and whether letters are typed. Each wait feeds the flag ready,
// and a null image is returned when one fails. The default navigation bar appearance is shared
// beyond the scene, so it is saved before the setup and put back after the window is gone.
enum class Kind { underlying, search };

// The strike price row of the filter's rows (section 4), if any.
std::shared_ptr<FilterSliderCellViewModel> strikeRow(ui::MemoryStorage* storage)
{
    // Index 4 exists only from five sections on, so the count is checked before the section's
    // items are asked for; with four sections this returns null without touching the storage
    // further.
    if (storage->numberOfSections() <= 4 || storage->numberOfItems(4) == 0) {
        return nullptr;
    }
    // Null as well when the first row of the section holds another view model, so callers have a
    // single case to test.
    return std::dynamic_pointer_cast<FilterSliderCellViewModel>(storage->item({ 4, 0 }));
}

void settle()
{
    // Handling one batch of events can queue more, such as layout after new data, so several
    // passes are made. The number is fixed: this does not wait for an answer that is still under
    // way, which is what waitForAnswer() is for.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
    }
}

QImage render(const SceneRegistry::Options& options, Kind kind)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    // Has to be read before Appearance::setup(), or the value put back at the end would be the
    // application's own instead of the one found here.
    const ui::NavigationBarAppearance previousAppearance = ui::NavigationBarAppearance::defaultAppearance();
    Appearance::setup();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    // Declared outside the inner block because the picture must outlive the window, which is
    // destroyed at the end of that block.
    QImage image;
    {
        ui::Window window;
        window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
        window.makeKeyAndVisible();
        auto* page = new PlaceholderVC(QStringLiteral("Warrants"),
                                       assemblyFactory.serviceFactory()->makeErrorHandler());
        window.setRootViewController(new ui::NavigationController(page));
        auto* vc = qobject_cast<FilterVC*>(assemblyFactory.makeFilterAssembly()->buildModule(
            [&](const std::shared_ptr<FilterModuleInterface>& module) {
                // Stays without a value for the search scene, so the module is configured with no
                // filter at all; the underlying scene passes one that names product 2001 and
                // leaves the second text null.
                std::optional<FilterDomainModel> filter;
                if (kind == Kind::underlying) {
                    filter.emplace();
                    filter->productFilterModel = ProductFilterModel { QStringLiteral("2001"), QString() };
                }
                module->configure({}, filter,
                                  kind == Kind::underlying ? K::Warrants::ModuleType::productWarrants
                                                           : K::Warrants::ModuleType::allWarrantsList);
            }));
        auto* navigation = new ui::NavigationController(vc);
        navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
        page->present(navigation, false);
        ui::MemoryStorage* storage = vc->controller()->manager()->storage();
        // Rows are the first sign that the module has answered. A failed wait clears ready, which
        // skips the typing and the picture but still runs the clean-up below.
        bool ready = SceneRegistry::waitForAnswer([&] { return storage->totalNumberOfItems() > 0; });
        if (ready && kind == Kind::underlying) {
            // The strike row can be there before its current value is, and the price mark needs
            // that value. The row is looked up again on each check, so a row replaced in the
            // meantime is not held on to.
            ready = SceneRegistry::waitForAnswer([&] {
                const auto strike = strikeRow(storage);
                return strike && strike->currentCriteriaValue;
            });
        }
        settle();
        if (ready && kind == Kind::search) {
            // The search field is expected in the first row of section 1. The cast gives null for
            // an absent cell or one of another type, and the scene then ends without a picture.
            auto* cell = dynamic_cast<UnderlyingSearchCell*>(vc->controller()->tableView()->cellForRow({ 1, 0 }));
            ready = cell != nullptr;
            if (cell) {
                cell->textField()->setFocus();
                settle();
                if (!cell->textField()->isEditing()) {
                    // No window takes the focus here: editing begins as the field would begin it.
                    cell->didBeginEditing(*cell->textField());
                }
                for (const QString& letter : { QStringLiteral("t"), QStringLiteral("e") }) {
                    // A range of length 0 at the cursor inserts without replacing anything. The
                    // cursor is read again for each letter, so "e" goes in where the cursor stands
                    // after "t", and the field sees two edits, not one.
                    cell->textField()->replace({ cell->textField()->cursorPosition(), 0 }, letter);
                }
                // Asked straight after the second letter with no wait between, so the drop-down
                // has to open during the edit itself.
                ready = cell->suggestionsList()->isShown();
            }
        }
        settle();
        if (ready) {
            image = ui::ViewSnapshot::image(&window, options.scale);
        }
        // The filter is dismissed without animation and the events are handled while page and
        // window still exist; only then is the window emptied.
        page->dismiss(false);
        settle();
        window.setRootViewController(nullptr);
    }
    ui::NavigationBarAppearance::setDefault(previousAppearance);
    return image;
}

// Built during static initialisation, before main() runs; the picture is drawn only when the
// lambda is called. The lambda is needed to fix the Kind, as the scene passes nothing but the
// options.
const SceneRegistry::Registration underlyingScene({
    QStringLiteral("warrants-filter-underlying"),
    QStringLiteral("The warrants filter of one underlying's warrants: the all-warrants row, the categories, call or "
                   "put, the strike price with the share's price, maturity, traded volume."),
    [](const SceneRegistry::Options& options) { return render(options, Kind::underlying); },
    true,
});

const SceneRegistry::Registration searchScene({
    QStringLiteral("warrants-filter-search"),
    QStringLiteral("The general warrants filter with \"te\" typed into the underlying search and its drop-down."),
    [](const SceneRegistry::Options& options) { return render(options, Kind::search); },
    true,
});

} // namespace
