// Scene "mini-future-details": the detail page of the demo watchlist's long mini-future pushed over
// the watchlist for the demo subscriber, after a batch of live prices: the header band with the
// LONG badge, the price summary of the record as loaded, and the grid's moved figures.

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/MiniFutureDetailsAssembly.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/UserInterface/View/View/MiniFutureDetailsController.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Appearance.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>

namespace {

// The demo catalog's first mini-future: long, open end, on the demo subscriber's watchlist.
const QString kMiniFutureId = QStringLiteral("200001");

// A live update moved from the loaded record: traded volume, distance to the stop-loss level,
// closing price and leverage (the figures the grid moves), and prices the price row leaves alone.
ProductUpdateModel movedUpdate(const MiniFutureDomainModel& record, double factor, double volume)
{
    ProductUpdateModel update;
    update.id = record.id;
    update.valor = record.valor.value_or(QString());
    update.priceBid = record.priceBid * factor;
    update.priceAsk = record.priceAsk * factor;
    update.lastTraded = record.lastTraded.value_or(record.priceBid) * factor;
    update.priceSettled = record.priceSettled.value_or(0) * factor;
    update.priceCurrency = record.priceCurrency;
    update.leverage = record.leverage.value_or(0) / factor;
    update.distanceToStopLossLevel = record.distanceToStopLevel.value_or(0) * factor;
    update.tradedVolume = volume;
    return update;
}

QImage render(const SceneRegistry::Options& options)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    const ui::NavigationBarAppearance previousAppearance = ui::NavigationBarAppearance::defaultAppearance();
    Appearance::setup();
    QImage image;
    {
        ui::Window window;
        window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
        window.makeKeyAndVisible();
        AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
        auto* list = new PlaceholderVC(QStringLiteral("Watchlist"),
                                       assemblyFactory.serviceFactory()->makeErrorHandler());
        list->setTitle(QStringLiteral("Watchlist"));
        auto* navigation = new ui::NavigationController(list);
        window.setRootViewController(navigation);
        auto* page = qobject_cast<MiniFutureDetailsController*>(
            assemblyFactory.makeMiniFutureDetailsAssembly()->buildModule(kMiniFutureId));
        navigation->pushViewController(page, false);
        if (page && SceneRegistry::waitForAnswer([&] { return page->viewModel().has_value(); })) {
            // The feed is paused for repeatable pictures: one batch as the feed would deliver it.
            const MiniFutureDomainModel record = page->viewModel()->domainModel;
            const double volume = record.tradedVolume.value_or(0);
            page->didReceiveUpdates(
                { movedUpdate(record, 1.01, volume + 1200), movedUpdate(record, 1.02, volume + 2750) });
            for (int pass = 0; pass < 5; ++pass) {
                QCoreApplication::processEvents();
            }
            image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
        }
        window.setRootViewController(nullptr);
    }
    ui::NavigationBarAppearance::setDefault(previousAppearance);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("mini-future-details"),
    QStringLiteral("A long mini-future's detail page after a batch of live prices: header band with its badge, "
                   "price summary, traded volume and key figures, and the bar's four buttons."),
    render,
    true,
});

} // namespace
