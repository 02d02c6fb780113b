// Scene "crypto-list": the cryptocurrency list of the local service in a window of its own (the
// markets tab does not show it). Left after one batch of prices: the grey "Mid, ... CEST" line
// over the rows of icon, name and price box, a rise with its green bar to the left of the box, a
// fall with its red bar to the right, an unchanged row grey on a clear box. Right the list before
// its first load while the device is offline: the no-connection view.
//
//     dev-snapshot crypto-list --scale 2

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/Cryptos/ApplicationLogic/CryptosListViewModel.h"
#include "Controllers/MainWorkflow/Cryptos/CryptosAssembly.h"
#include "Controllers/MainWorkflow/Cryptos/UserInterface/View/View/CryptosListController.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

namespace {

// Bounds for the service's answers on loopback; the scene gives no picture when they pass.
constexpr int kAnswerMilliseconds = 10000;

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

ProductUpdateModel move(qint64 id, double change, double price)
{
    ProductUpdateModel update;
    update.id = id;
    update.priceChangePct = change;
    update.lastTraded = price;
    update.priceUpdate = QDateTime(QDate(2025, 11, 3), QTime(16, 35, 12), Qt::UTC);
    return update;
}

// The list in a navigation stack of a window; `ready` says when to take the picture.
QImage snapshot(const SceneRegistry::Options& options, AssemblyFactoryImpl& factory,
                const std::function<bool(CryptosListViewModel&)>& ready,
                const std::function<void(CryptosListViewModel&)>& prepare)
{
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    const auto viewModel = std::make_shared<CryptosListViewModel>(*factory.makeCryptosAssembly()->serviceFactory(),
                                                                  std::weak_ptr<CryptosTransitionDelegate>());
    auto* controller = new CryptosListController(viewModel);
    controller->setTitle(QStringLiteral("Cryptocurrencies"));
    window.setRootViewController(new ui::NavigationController(controller));
    QDeadlineTimer deadline(kAnswerMilliseconds);
    while (!ready(*viewModel) && !deadline.hasExpired()) {
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (!ready(*viewModel)) {
        return {};
    }
    prepare(*viewModel);
    settle(400);
    const QImage image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
    window.setRootViewController(nullptr);
    return image;
}

QImage render(const SceneRegistry::Options& options)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    AssemblyFactoryImpl factory(std::make_shared<ServiceFactoryImpl>());
    const QImage loaded = snapshot(
        options, factory, [](CryptosListViewModel& model) { return model.list().size() == 4; },
        [](CryptosListViewModel& model) {
            // The feed's own moves would change the picture from run to run: one fixed batch.
            model.loader().contentService().startUpdates({}, {}, {});
            model.applyPriceUpdates({ move(6001, 0.015, 43123.456), move(6002, -0.03, 2281.7), move(6003, 0, 71.42),
                                      move(6004, 0.005, 0.1223) });
            model.refreshRows();
            model.updateLastUpdateDate();
        });
    NetworkReachability::setForcedConnected(false);
    const QImage offline = snapshot(
        options, factory, [](CryptosListViewModel& model) { return model.loader().isRetryPending(); },
        [](CryptosListViewModel&) {});
    NetworkReachability::setForcedConnected(std::nullopt);
    if (loaded.isNull() || offline.isNull()) {
        return {};
    }

    QImage image(loaded.width() + offline.width(), std::max(loaded.height(), offline.height()), QImage::Format_ARGB32);
    image.setDevicePixelRatio(loaded.devicePixelRatio());
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), loaded);
    painter.drawImage(QPointF(loaded.width() / loaded.devicePixelRatio(), 0), offline);
    painter.end();
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("crypto-list"),
    QStringLiteral("The local service's cryptocurrencies after a batch of prices, and the list offline before its "
                   "first load."),
    render,
    true,
});

} // namespace
