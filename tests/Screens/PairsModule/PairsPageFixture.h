#pragma once

// The fixture of the pair pages' tests: a page against the local service and its feed, shown in a
// minimal parent on a navigation stack, as the Markets tab holds it. The feed endpoint is read
// once per process from the bundle: CTest runs every case in a process of its own.

#include "ScreenFixture.h"

#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/DataSource/PairsDataSource.h"
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/Interactor/PairsInteractor.h"
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/PairsPresenter.h"
#include "Controllers/MainWorkflow/PairsModule/PairsAssembly.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/Cell/PairsCell.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/Cell/PairsCellViewModel.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/Header/PairHeaderView.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/Header/PairHeaderViewModel.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/View/PairsVC.h"
#include "Controllers/MainWorkflow/PairsModule/UserInterface/View/View/PairsView.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Platform/Core/Bundle.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/CollectionView.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "Screens/StockDetails/DetailPageName.h"
#include "support/Waits.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

inline const char* routeOf(K::Pairs::ContentType type)
{
    return type == K::Pairs::ContentType::currency ? "/api/CurrencyPairs" : "/api/PreciousMetals";
}

// The currency a list request selects: the one "filter.select<X>" that is "true".
inline QString selectedIn(const QJsonObject& request)
{
    QString selected;
    const QJsonObject query = request.value("query").toObject();
    for (const char* currency : { "CHF", "USD", "EUR" }) {
        const QJsonArray values = query.value(QStringLiteral("filter.select") + QLatin1String(currency)).toArray();
        if (values.size() == 1 && values.first().toString() == QLatin1String("true")) {
            selected += QLatin1String(currency);
        }
    }
    return selected;
}

// The quote currency of a pair title ("EUR/CHF" quotes in CHF).
inline QString quoteOf(const std::shared_ptr<PairsCellViewModel>& row)
{
    return row->fields().title.section(QLatin1Char('/'), 1, 1);
}

class PairsPage : public ScreenTest
{
protected:
    using ContentType = K::Pairs::ContentType;
    using Currency = K::Pairs::Currency;

    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(useServiceFeed(folder));
        // The retry and the batches ten times sooner.
        LiveListUpdates::setTimeScale(0.1);
    }

    void TearDown() override
    {
        NetworkReachability::setForcedConnected(std::nullopt);
        LiveListUpdates::setTimeScale(1);
        forgetServiceFeed();
        ScreenTest::TearDown();
    }

    // Builds the page and embeds it in a parent on a navigation stack in the key window.
    void show(ContentType type = ContentType::currency)
    {
        vc = static_cast<PairsVC*>(assemblyFactory.makePairsAssembly()->buildModule(type));
        parent = new ui::ViewController();
        navigation = new ui::NavigationController(parent);
        window()->setRootViewController(navigation);
        KeyWindow::settle();
        parent->addChild(vc);
        auto* layout = new QVBoxLayout(parent->view());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(vc->view());
        vc->view()->show();
        vc->didMove(parent);
        KeyWindow::settle();
    }

    PairsPresenter& presenter() const { return static_cast<PairsPresenter&>(*vc->eventHandler); }
    PairsDataSource& dataSource() const { return *presenter().dataSource(); }
    const LiveListUpdates& live() const
    {
        return std::dynamic_pointer_cast<PairsInteractor>(presenter().interactor())->liveUpdates();
    }
    std::vector<std::shared_ptr<PairsCellViewModel>> rows() const { return dataSource().rows(); }
    // The quote currencies of the rows, once each ("CHF" for a list in CHF).
    QString quotes() const
    {
        QStringList result;
        for (const auto& row : rows()) {
            if (!result.contains(quoteOf(row))) {
                result.append(quoteOf(row));
            }
        }
        return result.join(QLatin1Char(','));
    }
    PairHeaderView* headerView() const { return vc->contentView()->tableView()->findChild<PairHeaderView*>(); }
    bool feedRunning() const
    {
        return live().socketsFacade() && live().socketsFacade()->subscriber().socketManager().isRunning();
    }
    QList<QJsonObject> listRequests(ContentType type = ContentType::currency) const
    {
        return requests(QStringLiteral("GET"), QString::fromLatin1(routeOf(type)));
    }
    // Taps the header's tab of a currency.
    void tapTab(Currency currency)
    {
        PairHeaderView* header = nullptr;
        ASSERT_TRUE(testwait::waitUntil([&] { return (header = headerView()) && header->isVisible(); }));
        ui::CollectionView* tabs = header->tabsCollectionView();
        const ui::IndexPath path { 0, int(currency) };
        QWidget* cell = nullptr;
        ASSERT_TRUE(testwait::waitUntil([&] { return (cell = tabs->cellForItem(path)) && cell->isVisible(); }));
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    }
    bool publishUntil(qint64 id, const std::function<bool()>& condition)
    {
        return testwait::waitUntil([&] {
            if (condition()) {
                return true;
            }
            EXPECT_EQ(service_->control("POST", "/_control/feed/publish", { { "productId", id } }).status, 200);
            return QTest::qWaitFor(condition, 100);
        });
    }
    QString topTitle() const { return detailPageName(navigation->topViewController()); }

    QTemporaryDir folder;
    PairsVC* vc = nullptr;
    ui::ViewController* parent = nullptr;
    ui::NavigationController* navigation = nullptr;
};
