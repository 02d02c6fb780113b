// Scenes "performance-share", "performance-pair" and "landscape-chart": the performance page of a
// share (with its top-warrants row) and of a currency pair as the first page of a detail page
// shows them, under a navigation bar, with the series of the stored default period; and the
// full-screen chart the share's page opens, switched to its "6 Months" tab.

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartVC.h"
#include "Controllers/MainWorkflow/LandscapeChart/UserInterface/View/View/LandscapeChartView.h"
#include "Controllers/MainWorkflow/Performance/ApplicationLogic/PerformanceModuleInterface.h"
#include "Controllers/MainWorkflow/Performance/PerformanceAssembly.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/UI/Appearance.h"
#include "Library/UI/ReusableViews/Chart/ChartView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace {

// Long enough for the record, the series and the page's layout to settle.
constexpr int kSettleMilliseconds = 1500;

// Keeps the event loop turning for a fixed time. The landscape scene needs it three times in a
// row: for the page, for the chart that opens over it, and for the series of the newly chosen tab.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(kSettleMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The first event of a stream, waiting for it.
template<typename T>
std::optional<T> first(const Single<T>& stream)
{
    // Stays empty both on an error and when the time runs out, so callers see the two as the same
    // failure.
    std::optional<T> result;
    QEventLoop loop;
    stream.subscribe(
        [&](T value) {
            result = std::move(value);
            loop.quit();
        },
        [&](const ErrorBuilder&) { loop.quit(); });
    // Ends the wait after ten seconds if the stream delivers neither a value nor an error.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

// Loads the demo share and wraps it as the performance page's input; nullopt tells render() to
// give no picture.
std::optional<K::Performance::ModuleType> share(ServiceFactory& factory)
{
    // The service handle is a temporary that lasts to the end of this statement, so it is still
    // held while first() waits for the answer.
    const auto record = first(factory.makeUnderlyingContentService()->loadUnderlying(QStringLiteral("2001")));
    // Two levels of optional: the outer one is empty when no answer came, the inner one when the
    // answer held no record. Past this check both can be unwrapped, as **record does below.
    if (!record || !*record) {
        return std::nullopt;
    }
    return K::Performance::ModuleType::underlying(**record);
}

// The counterpart of share() for a currency pair. The answer is a variant, so a record of another
// kind is turned down here just like a missing one, and std::get below can't throw.
std::optional<K::Performance::ModuleType> pair(ServiceFactory& factory)
{
    const auto record = first(factory.makeCurrencyPairContentService()->loadPair(QStringLiteral("4001")));
    if (!record || !std::holds_alternative<CurrencyPairDomainModel>(*record)) {
        return std::nullopt;
    }
    return K::Performance::ModuleType::currencyPair(std::get<CurrencyPairDomainModel>(*record));
}

// The landscape shot starts from the share's page: render() tests only for pair when it picks the
// record and the title, so share and landscape take the same path up to the first picture.
enum class Shot { share, pair, landscape };

// Loads the record, shows the performance page in a window and pictures either that page or the
// full-screen chart opened from it. A failed sign-in, a missing record or a missing chart gives a
// null image.
QImage render(const SceneRegistry::Options& options, Shot shot)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    Appearance::setup();
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    const auto type = shot == Shot::pair ? pair(*assemblyFactory.serviceFactory())
                                         : share(*assemblyFactory.serviceFactory());
    if (!type) {
        return {};
    }
    PerformanceModule module = assemblyFactory.makePerformanceAssembly()->buildModule();
    auto* navigation = new ui::NavigationController(module.viewController);
    module.viewController->setTitle(shot == Shot::pair ? QStringLiteral("EUR/CHF") : QStringLiteral("Alpenwerk"));
    window.setRootViewController(navigation);
    // The page is already in the window when it gets its record; the wait that follows covers the
    // loading this starts.
    module.input->configure(*type);
    settle();
    if (shot == Shot::landscape) {
        const auto charts = module.viewController->view()->findChildren<ChartView*>();
        if (charts.isEmpty()) {
            return {};
        }
        // Clicks the page's own button instead of building the chart here, so the picture shows
        // what the page itself opens.
        charts.first()->expandButton()->click();
        settle();
        // The cast also covers the case that nothing was presented: qobject_cast of a null pointer
        // gives null.
        auto* chart = qobject_cast<LandscapeChartVC*>(window.topPresentedViewController());
        if (!chart) {
            return {};
        }
        // "6 Months": the third of the share's tabs.
        ChartView* full = chart->contentView()->chartView();
        full->selectTab(K::Chart::Period::sixMonths);
        // Both calls name the same period; change them together if the scene is to show another
        // tab.
        full->setSelectedTab(K::Chart::Period::sixMonths);
        settle();
        // Pictures the presented chart itself, as the window's root is still the page beneath it.
        const QImage image = ui::ViewSnapshot::image(chart, options.scale);
        window.setRootViewController(nullptr);
        return image;
    }
    const QImage image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
    // The window is declared before the factories and so is destroyed after them; the page is
    // taken out here, while they still exist.
    window.setRootViewController(nullptr);
    return image;
}

// The three registrations share render(); each lambda fixes the shot, leaving the options as the
// one argument.
const SceneRegistry::Registration shareRegistration({
    QStringLiteral("performance-share"),
    QStringLiteral("A share's performance page: price summary, intraday chart, top-warrants row, valor and the "
                   "day's figures."),
    [](const SceneRegistry::Options& options) { return render(options, Shot::share); },
    true,
});

const SceneRegistry::Registration pairRegistration({
    QStringLiteral("performance-pair"),
    QStringLiteral("A currency pair's performance page: price row, intraday chart with the pairs' tabs, moving "
                   "averages and the day's range."),
    [](const SceneRegistry::Options& options) { return render(options, Shot::pair); },
    true,
});

// Uses the same demo share as "performance-share", so a change to that record or its page shows in
// both scenes.
const SceneRegistry::Registration landscapeRegistration({
    QStringLiteral("landscape-chart"),
    QStringLiteral("The full-screen chart a share's performance page opens, on its \"6 Months\" tab."),
    [](const SceneRegistry::Options& options) { return render(options, Shot::landscape); },
    true,
});

} // namespace
