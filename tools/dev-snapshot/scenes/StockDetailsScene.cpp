// Scenes "stock-details-share" and "stock-details-metal": the detail page of a share (three pages,
// the performance page shown) and of gold (its metal badge in the strip), pushed over a list as the
// equities and markets lists open them, for the demo subscriber.

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/StockDetails/StockDetailsAssembly.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Appearance.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// Long enough for the record, the series and the page's layout to settle.
constexpr int kSettleMilliseconds = 2000;

// Waits the full time with a nested event loop, so answers, timers and layout keep being handled
// while the caller stands still. It does not return early when the page is ready.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(kSettleMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// One renderer serves both scenes: the type selects the detail page, and the text in below becomes
// both the placeholder's content and the title of the list underneath.
QImage render(const SceneRegistry::Options& options, const K::StockDetails::ModuleType& type, const QString& below)
{
    // Declared first so that the session outlives the window and the factories. A failed sign-in
    // returns a null image before the appearance is touched, so nothing needs restoring.
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    const ui::NavigationBarAppearance previousAppearance = ui::NavigationBarAppearance::defaultAppearance();
    Appearance::setup();
    QImage image;
    {
        // The inner block ends the window and the factory before the former appearance is put
        // back.
        ui::Window window;
        window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
        window.makeKeyAndVisible();
        AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
        auto* list = new PlaceholderVC(below, assemblyFactory.serviceFactory()->makeErrorHandler());
        list->setTitle(below);
        auto* navigation = new ui::NavigationController(list);
        window.setRootViewController(navigation);
        navigation->pushViewController(
            assemblyFactory.makeStockDetailsAssembly()->buildModule(type, K::Stats::SourceType::nonSpecified), false);
        settle();
        image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
        // Locals die in reverse order, so the factory would go before the window. Clearing the
        // root here lets the controllers go while their factory still exists.
        window.setRootViewController(nullptr);
    }
    ui::NavigationBarAppearance::setDefault(previousAppearance);
    return image;
}

// A namespace-scope object, so its constructor registers the scene during static initialisation.
// The lambda fits the three-argument render to a callback that receives only the options.
const SceneRegistry::Registration shareRegistration({
    QStringLiteral("stock-details-share"),
    QStringLiteral("A share's detail page: title strip, the pager's three pages with the performance page shown, "
                   "and the back, phone, watchlist and set-alert buttons."),
    [](const SceneRegistry::Options& options) {
        return render(options, K::StockDetails::ModuleType::underlyingInfo(QStringLiteral("2001")),
                      QStringLiteral("Equities"));
    },
    true,
});

const SceneRegistry::Registration metalRegistration({
    QStringLiteral("stock-details-metal"),
    QStringLiteral("Gold's detail page: the metal badge at the strip's right end and the performance page alone."),
    [](const SceneRegistry::Options& options) {
        return render(options, K::StockDetails::ModuleType::preciousMetalInfo(QStringLiteral("5001")),
                      QStringLiteral("Markets"));
    },
    true,
});

} // namespace
