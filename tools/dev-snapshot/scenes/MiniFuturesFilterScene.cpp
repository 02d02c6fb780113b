// Scenes "mini-futures-filter-underlying" and "mini-futures-filter-search": the mini-futures
// filter presented full screen from a list, as the lists present it, for the demo subscriber.
// The first is the filter of one underlying's mini-futures (Napf Logistics, whose mini-futures
// are all dated: the "All mini futures" row, the direction with Long chosen, the financing level
// with the share's price marked, the maturity and the traded volume); the second the general
// filter with "er" typed into the underlying search and the drop-down of the matching titles.

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/MiniFuturesFilterAssembly.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterController.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/UserInterface/View/View/MiniFuturesFilterVC.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Appearance.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesFilterSliderCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Filter/MiniFuturesUnderlyingSearchCell.h"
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

enum class Kind { underlying, search };

// The financing-level row of the filter's rows (section 3), if any.
std::shared_ptr<MiniFuturesFilterSliderCellViewModel> levelRow(ui::MemoryStorage* storage)
{
    if (storage->numberOfSections() <= 3 || storage->numberOfItems(3) == 0) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<MiniFuturesFilterSliderCellViewModel>(storage->item({ 3, 0 }));
}

void settle()
{
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents();
    }
}

// Types the letters into the search row as the user would, once editing has begun.
bool typeIntoSearch(MiniFuturesUnderlyingSearchCell* cell, const QStringList& letters)
{
    cell->textField()->setFocus();
    settle();
    if (!cell->textField()->isEditing()) {
        // No window takes the focus here: editing begins as the field would begin it.
        cell->didBeginEditing(*cell->textField());
    }
    for (const QString& letter : letters) {
        cell->textField()->replace({ cell->textField()->cursorPosition(), 0 }, letter);
    }
    return cell->suggestionsList()->isShown();
}

QImage render(const SceneRegistry::Options& options, Kind kind)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    const ui::NavigationBarAppearance previousAppearance = ui::NavigationBarAppearance::defaultAppearance();
    Appearance::setup();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    QImage image;
    {
        ui::Window window;
        window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
        window.makeKeyAndVisible();
        auto* page = new PlaceholderVC(QStringLiteral("Mini-futures"),
                                       assemblyFactory.serviceFactory()->makeErrorHandler());
        window.setRootViewController(new ui::NavigationController(page));
        std::optional<MiniFuturesFilterDomainModel> filter;
        if (kind == Kind::underlying) {
            filter.emplace();
            filter->productFilterModel = ProductFilterModel { QStringLiteral("2101"), QString() };
            filter->strikeType = MiniFutureDomainModel::StrikeType::long_;
        }
        auto* vc = qobject_cast<MiniFuturesFilterVC*>(assemblyFactory.makeMiniFuturesFilterAssembly()->buildModule(
            {}, filter,
            kind == Kind::underlying ? K::MiniFutures::ModuleType::underlying
                                     : K::MiniFutures::ModuleType::allMiniFutures));
        auto* navigation = new ui::NavigationController(vc);
        navigation->setModalPresentationStyle(ui::ViewController::ModalPresentationStyle::FullScreen);
        page->present(navigation, false);
        ui::MemoryStorage* storage = vc->controller()->manager()->storage();
        bool ready = SceneRegistry::waitForAnswer([&] { return storage->totalNumberOfItems() > 0; });
        if (ready && kind == Kind::underlying) {
            ready = SceneRegistry::waitForAnswer([&] {
                const auto level = levelRow(storage);
                return level && level->currentCriteriaValue;
            });
        }
        settle();
        if (ready && kind == Kind::search) {
            auto* cell = dynamic_cast<MiniFuturesUnderlyingSearchCell*>(
                vc->controller()->tableView()->cellForRow({ 1, 0 }));
            ready = cell && typeIntoSearch(cell, { QStringLiteral("e"), QStringLiteral("r") });
        }
        settle();
        if (ready) {
            image = ui::ViewSnapshot::image(&window, options.scale);
        }
        page->dismiss(false);
        settle();
        window.setRootViewController(nullptr);
    }
    ui::NavigationBarAppearance::setDefault(previousAppearance);
    return image;
}

const SceneRegistry::Registration underlyingScene({
    QStringLiteral("mini-futures-filter-underlying"),
    QStringLiteral("The mini-futures filter of one underlying's mini-futures: the all-mini-futures row, Long chosen, "
                   "the financing level with the share's price, maturity, traded volume."),
    [](const SceneRegistry::Options& options) { return render(options, Kind::underlying); },
    true,
});

const SceneRegistry::Registration searchScene({
    QStringLiteral("mini-futures-filter-search"),
    QStringLiteral("The general mini-futures filter with \"er\" typed into the underlying search and its drop-down."),
    [](const SceneRegistry::Options& options) { return render(options, Kind::search); },
    true,
});

} // namespace
