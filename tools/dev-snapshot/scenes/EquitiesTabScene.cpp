// Scenes "equities-tab" and "equities-tab-etf": the Equities tab of the local service, built
// through its assembly at the root of a navigation stack with the application's bar look, as the
// tab bar shows it. The dark blue bar carries the large title and, from the right edge inwards, the
// phone, view and sort buttons; under it the pager's page titles over the first page (the
// blue-chip shares) or the third (the exchange-traded funds: the title banner over the tiles, the
// axis alone over the rows). Left the tiles, right the candlestick table after a tap on the view
// button:
//
//     dev-snapshot equities-tab --scale 2
//     dev-snapshot equities-tab-etf --scale 2

#include "SceneRegistry.h"

#include "Application/AssemblyFactoryImpl.h"
#include "Application/ServiceFactoryImpl.h"
#include "Controllers/MainWorkflow/Equities/ApplicationLogic/EquitiesPresenter.h"
#include "Controllers/MainWorkflow/Equities/ApplicationLogic/Interactor/EquitiesInteractor.h"
#include "Controllers/MainWorkflow/Equities/EquitiesAssembly.h"
#include "Controllers/MainWorkflow/Equities/EquitiesWireframe.h"
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesVC.h"
#include "Controllers/MainWorkflow/Equities/UserInterface/View/View/EquitiesView.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/DataSource/FundsListDataSource.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/FundsListModuleInterface.h"
#include "Controllers/MainWorkflow/FundsList/ApplicationLogic/FundsListPresenter.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/DataSource/UnderlyingsListDataSource.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListModuleInterface.h"
#include "Controllers/MainWorkflow/UnderlyingsList/ApplicationLogic/UnderlyingsListPresenter.h"
#include "Library/BaseModule/VCStateHandler.h"
#include "Library/UI/Appearance.h"
#include "Library/UI/ReusableViews/Pager/PagerView.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationBarAppearance.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/ViewSnapshot.h"
#include "Platform/Widgets/Window.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPainter>
#include <QPointer>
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

bool filled(const ui::MemoryStorage& storage)
{
    return storage.numberOfSections() > 0 && storage.numberOfItems(0) > 0;
}

QImage render(const SceneRegistry::Options& options, int page)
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
        QPointer<EquitiesVC> vc = qobject_cast<EquitiesVC*>(assemblyFactory.makeEquitiesAssembly()->buildModule());
        window.setRootViewController(new ui::NavigationController(vc));

        const auto wireframe = std::static_pointer_cast<EquitiesPresenter>(vc->eventHandler)->wireframe();
        const auto smi = std::static_pointer_cast<UnderlyingsListPresenter>(wireframe->smiModule().input);
        const auto midcap = std::static_pointer_cast<UnderlyingsListPresenter>(wireframe->midcapModule().input);
        const auto etf = std::static_pointer_cast<FundsListPresenter>(wireframe->etfModule().input);
        const auto mf = std::static_pointer_cast<FundsListPresenter>(wireframe->mfModule().input);
        // Only the page on screen loads.
        vc->contentView()->pagerView()->selectPage(page);
        const std::shared_ptr<ui::MemoryStorage> storages[][2] = {
            { smi->dataSource()->collectionStorage(), smi->dataSource()->tableStorage() },
            { midcap->dataSource()->collectionStorage(), midcap->dataSource()->tableStorage() },
            { etf->dataSource()->collectionStorage(), etf->dataSource()->tableStorage() },
            { mf->dataSource()->collectionStorage(), mf->dataSource()->tableStorage() },
        };
        const auto loaded = [&] { return filled(*storages[page][0]) && filled(*storages[page][1]); };
        QDeadlineTimer deadline(kAnswerMilliseconds);
        while (vc && !loaded() && !deadline.hasExpired()) {
            QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        if (vc && loaded()) {
            // Stop the lists, so that both pictures show the same data.
            for (VCStateHandler* list :
                 std::initializer_list<VCStateHandler*> { smi.get(), midcap.get(), etf.get(), mf.get() }) {
                list->viewStateChanged(true);
            }
            settle(600);
            const QImage tiles = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
            vc->conceptButton()->click();
            settle(300);
            const QImage table = ui::ViewSnapshot::image(window.rootViewController(), options.scale);
            // The tap was stored: the scenes after this one find no choice, as before it.
            UserDefaults::standard().remove(QString::fromLatin1(EquitiesInteractor::kConceptTypeKey));

            image = QImage(tiles.width() + table.width(), std::max(tiles.height(), table.height()),
                           QImage::Format_ARGB32);
            image.setDevicePixelRatio(tiles.devicePixelRatio());
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.drawImage(QPointF(0, 0), tiles);
            painter.drawImage(QPointF(tiles.width() / tiles.devicePixelRatio(), 0), table);
        }
        window.setRootViewController(nullptr);
    }
    ui::NavigationBarAppearance::setDefault(previousAppearance);
    return image;
}

const SceneRegistry::Registration registration({
    QStringLiteral("equities-tab"),
    QStringLiteral("The local service's Equities tab: bar buttons and page titles over the share tiles, and over "
                   "the candlestick table."),
    [](const SceneRegistry::Options& options) { return render(options, 0); },
    true,
});

const SceneRegistry::Registration etfRegistration({
    QStringLiteral("equities-tab-etf"),
    QStringLiteral("The Equities tab on its ETF page: the title banner over the fund tiles, and the funds' "
                   "candlestick table under its axis."),
    [](const SceneRegistry::Options& options) { return render(options, 2); },
    true,
});

} // namespace
