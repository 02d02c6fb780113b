// Scene "warrant-details": the detail page of a knock-out call warrant pushed over the most-active
// list for the demo subscriber, after a batch of live prices: the header band with its two
// badges, the price summary, the traded volume and the knock-out figures.

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/Interactor/WarrantDetailsInteractorInput.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/WarrantDetailsPresenter.h"
#include "Controllers/MainWorkflow/WarrantDetails/UserInterface/View/View/WarrantDetailsVC.h"
#include "Controllers/MainWorkflow/WarrantDetails/WarrantDetailsAssembly.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/UI/Appearance.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QCoreApplication>

namespace {

// The demo catalog's knock-out call on the first share.
const QString kWarrantId = QStringLiteral("100005");

// A live update moved from the loaded record: prices, closing, volatility, leverage and gearing,
// with the traded volume and without a delta (the delta row keeps the record's).
ProductUpdateModel movedUpdate(const WarrantDomainModel& warrant, double factor, double volume)
{
    ProductUpdateModel update;
    update.id = warrant.id.toLongLong();
    update.valor = warrant.valor.value_or(QString());
    update.priceBid = warrant.priceBid * factor;
    update.priceAsk = warrant.priceAsk * factor;
    update.priceBidVolume = warrant.priceBidVolume.value_or(0) + 5000;
    update.priceAskVolume = warrant.priceAskVolume.value_or(0) + 2500;
    update.lastTraded = warrant.lastTraded.value_or(warrant.priceBid) * factor;
    update.priceSettled = warrant.closing.value_or(0);
    update.priceChangeAbs = update.lastTraded - update.priceSettled;
    update.priceChangePct = update.priceSettled != 0 ? update.priceChangeAbs / update.priceSettled : 0;
    update.priceUpdate
        = warrant.priceUpdateTime.value_or(QDateTime::fromSecsSinceEpoch(1767261600, Qt::UTC)).addSecs(1);
    update.priceCurrency = warrant.priceCurrency;
    update.impliedVolatility = warrant.impliedVolatility.value_or(0.2) + 0.0125;
    update.leverage = warrant.leverage.value_or(0) * factor;
    update.gearing = warrant.gearing.value_or(0) / factor;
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
        auto* list = new PlaceholderVC(QStringLiteral("Most Active"),
                                       assemblyFactory.serviceFactory()->makeErrorHandler());
        list->setTitle(QStringLiteral("Most Active"));
        auto* navigation = new ui::NavigationController(list);
        window.setRootViewController(navigation);
        auto* page = qobject_cast<WarrantDetailsVC*>(
            assemblyFactory.makeWarrantDetailsAssembly()->buildModule(kWarrantId));
        navigation->pushViewController(page, false);
        auto presenter = page ? std::dynamic_pointer_cast<WarrantDetailsPresenter>(page->eventHandler) : nullptr;
        if (presenter && SceneRegistry::waitForAnswer([&] { return presenter->interactor()->warrant().has_value(); })) {
            // The feed is paused for repeatable pictures: one batch as the feed would deliver it.
            const WarrantDomainModel warrant = *presenter->interactor()->warrant();
            presenter->receiveProductUpdates(
                { movedUpdate(warrant, 1.02, 1250000), movedUpdate(warrant, 1.04, 1264350.75) });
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
    QStringLiteral("warrant-details"),
    QStringLiteral("A knock-out call warrant's detail page after a batch of live prices: header band with its "
                   "badges, price summary, traded volume and key figures, and the bar's four buttons."),
    render,
    true,
});

} // namespace
