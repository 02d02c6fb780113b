// Scene "pairs-pages": the two pages of pairs of the local service, built through their assembly
// and embedded in a parent as the Markets tab holds them, each on its CHF tab. Left the currency
// pairs, right the precious metals (with the metals' dots): the three currency tabs over the
// "Mid, ... CEST" time, and rows with their price pills, rises' green bars to the left of the pill
// and falls' red bars to its right, each over its percentage:
//
//     dev-snapshot pairs-pages --scale 2

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/DataSource/PairsDataSource.h"
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/PairsPresenter.h"
#include "Controllers/MainWorkflow/PairsModule/PairsAssembly.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/View/PairsVC.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Bounds for the service's answers on loopback; the scene gives no picture when they pass.
constexpr int kAnswerMilliseconds = 10000;

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// One page, loaded and with its feed stopped, in a window of its own.
QImage page(const SceneRegistry::Options& options, K::Pairs::ContentType type, const QString& title)
{
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    QPointer<PairsVC> vc = static_cast<PairsVC*>(assemblyFactory.makePairsAssembly()->buildModule(type));
    auto* parent = new ui::ViewController();
    parent->setTitle(title);
    window.setRootViewController(new ui::NavigationController(parent));
    parent->addChild(vc);
    auto* layout = new QVBoxLayout(parent->view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vc->view());
    vc->view()->show();
    vc->didMove(parent);

    const auto loaded = [&] {
        const ui::MemoryStorage& rows = *static_cast<PairsPresenter&>(*vc->eventHandler).dataSource()->storage();
        return rows.numberOfSections() > 0 && rows.numberOfItems(0) > 0;
    };
    QDeadlineTimer deadline(kAnswerMilliseconds);
    while (vc && !loaded() && !deadline.hasExpired()) {
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (!vc || !loaded()) {
        return {};
    }
    // Stop the feed, so that the picture shows the loaded prices.
    vc->eventHandler->viewStateChanged(true);
    settle(300);
    QImage image = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
    window.setRootViewController(nullptr);
    return image;
}

QImage render(const SceneRegistry::Options& options)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    const QImage pairs = page(options, K::Pairs::ContentType::currency, QStringLiteral("FX"));
    const QImage metals = page(options, K::Pairs::ContentType::preciousMetal, QStringLiteral("Precious metals"));
    if (pairs.isNull() || metals.isNull()) {
        return {};
    }
    QImage image(pairs.width() + metals.width(), std::max(pairs.height(), metals.height()), QImage::Format_ARGB32);
    image.setDevicePixelRatio(pairs.devicePixelRatio());
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), pairs);
    painter.drawImage(QPointF(pairs.width() / pairs.devicePixelRatio(), 0), metals);
    painter.end();
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("pairs-pages"),
    QStringLiteral("The local service's currency-pair and precious-metal pages on their CHF tabs."),
    render,
    true,
});

} // namespace
