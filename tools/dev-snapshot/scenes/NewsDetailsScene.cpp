// Scene "news-details": the page of the demo news item with the three-line headline, opened as a
// notification opens it (its id and the push source) on a stack below a titled page, for the demo
// subscriber.

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/NewsDetails/ApplicationLogic/NewsDetailsModuleInterface.h"
#include "Controllers/MainWorkflow/NewsDetails/NewsDetailsAssembly.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Appearance.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// Long enough for the item's request and the page's layout to settle.
constexpr int kSettleMilliseconds = 1500;

// Waits by running a nested event loop, so that replies, timers and layout events go on being
// handled meanwhile. It takes the full time at each call and doesn't report whether anything
// arrived.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(kSettleMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QImage render(const SceneRegistry::Options& options)
{
    // Declared first and therefore destroyed last, so the session outlasts the factories and the
    // window. A failed sign-in gives a null image.
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    // Has to be read before Appearance::setup() changes the default, or the last step would put
    // back the wrong look.
    const ui::NavigationBarAppearance previousAppearance = ui::NavigationBarAppearance::defaultAppearance();
    Appearance::setup();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    // Lives outside the block below so that the picture outlasts the window it was taken from.
    QImage image;
    {
        ui::Window window;
        window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
        window.makeKeyAndVisible();
        // The bottom page is there for its title, which the back button of the news page shows.
        auto* below = new PlaceholderVC(QStringLiteral("Watchlist"),
                                        assemblyFactory.serviceFactory()->makeErrorHandler());
        auto* navigation = new ui::NavigationController(below);
        window.setRootViewController(navigation);
        ui::ViewController* page = assemblyFactory.makeNewsDetailsAssembly()->buildModule(
            [](const std::shared_ptr<NewsDetailsModuleInterface>& module) {
                // The callback hands the module its source and its item id while it is being
                // built, before the page is pushed.
                module->setSourceType(K::Stats::SourceType::pushNotification);
                module->setNewsId(QStringLiteral("541"));
            });
        navigation->pushViewController(page, false);
        settle();
        image = ui::ViewSnapshot::image(navigation, options.scale);
        window.setRootViewController(nullptr);
        // A second wait, with the root already taken out, lets remaining events run while the
        // window and the factories still exist.
        settle();
    }
    ui::NavigationBarAppearance::setDefault(previousAppearance);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("news-details"),
    QStringLiteral("The demo news item with the three-line headline as a notification opens it: the headline band, "
                   "the date badge, the back button named after the page below and the text row."),
    render,
    true,
});

} // namespace
