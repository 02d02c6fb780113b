// Scene "share-list": the blue-chip share list of the local service, built through its assembly
// and embedded as the Equities tab embeds it, after one live update that leaves a share unchanged
// for the day. Left the tiles (the index card over four tiles a row: green rises, red falls, pale
// unchanged), right the table (the index's candlestick over the shares' candlesticks, all on one
// percent axis):
//
//     dev-snapshot share-list --scale 2

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSource.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListPresenter.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListAssembly.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/CandlestickCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/Cell/UnderlyingCollectionCellViewModel.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListVC.h"
#include "Library/BusinessLogic/Services/SocketsFacade/ProductUpdateModel.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsUpdatesAdapter.h"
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

QImage render(const SceneRegistry::Options& options)
{
    const SceneRegistry::DemoSignIn session(QStringLiteral("subscriber@example.com"));
    if (!session.signedIn()) {
        return {};
    }
    ui::Window window;
    window.setSafeAreaInsets(QMargins(0, 0, 0, options.bottomInset));
    window.makeKeyAndVisible();
    AssemblyFactoryImpl assemblyFactory(std::make_shared<ServiceFactoryImpl>());
    UnderlyingsListModule module = assemblyFactory.makeUnderlyingsListAssembly()->buildModule(K::UnderlyingType::smi);
    QPointer<UnderlyingsListVC> vc = module.vc;
    auto* parent = new ui::ViewController();
    parent->setTitle(QStringLiteral("Equities"));
    window.setRootViewController(new ui::NavigationController(parent));
    parent->addChild(module.vc);
    auto* layout = new QVBoxLayout(parent->view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(module.vc->view());
    module.vc->view()->show();
    module.vc->didMove(parent);

    auto& presenter = static_cast<UnderlyingsListPresenter&>(*module.input);
    const auto loaded = [&] {
        const ui::MemoryStorage& tiles = *presenter.dataSource()->collectionStorage();
        const ui::MemoryStorage& rows = *presenter.dataSource()->tableStorage();
        return tiles.numberOfSections() > 0 && tiles.numberOfItems(0) > 0 && rows.numberOfSections() > 0
            && rows.numberOfItems(0) > 0;
    };
    QDeadlineTimer deadline(kAnswerMilliseconds);
    while (vc && !loaded() && !deadline.hasExpired()) {
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (!vc || !loaded()) {
        return {};
    }
    // A live price and candle: the fifth share is back at the previous close.
    const auto fifth = std::static_pointer_cast<UnderlyingCollectionCellViewModel>(
        presenter.dataSource()->collectionStorage()->items(0).at(4));
    ProductUpdateModel flat;
    flat.id = fifth->item.model.id.toLongLong();
    flat.priceChangePct = 0;
    flat.lastTraded = fifth->item.model.lastTraded.value_or(0);
    presenter.receiveProductUpdates({ flat });
    for (const auto& item : presenter.dataSource()->tableStorage()->items(0)) {
        const auto row = std::static_pointer_cast<CandlestickCellViewModel>(item);
        if (row->item.model.id == fifth->item.model.id) {
            CandlestickUpdateModel candle = SocketsUpdatesAdapter::makeCandlestickUpdate(row->item.model);
            candle.last = 0;
            candle.priceChangePct = 0;
            candle.increasing = candle.last >= candle.open;
            presenter.receiveCandlestickUpdates({ candle });
        }
    }
    // Stop the refresh, so that both pictures show the same data.
    presenter.viewStateChanged(true);
    settle(300);

    const QImage tiles = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
    vc->setConcept(true);
    settle(300);
    const QImage table = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
    window.setRootViewController(nullptr);

    QImage image(tiles.width() + table.width(), std::max(tiles.height(), table.height()), QImage::Format_ARGB32);
    image.setDevicePixelRatio(tiles.devicePixelRatio());
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), tiles);
    painter.drawImage(QPointF(tiles.width() / tiles.devicePixelRatio(), 0), table);
    painter.end();
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("share-list"),
    QStringLiteral("The local service's blue-chip share list: index card over the tiles, and the candlestick table."),
    render,
    true,
});

} // namespace
