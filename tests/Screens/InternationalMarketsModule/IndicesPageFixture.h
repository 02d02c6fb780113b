#pragma once

// The fixture of the indices page's tests: the page against the local service and its feed, shown
// in a minimal parent on a navigation stack, as the Markets tab holds it. The service's own feed
// stays quiet: a test publishes the updates it needs. Cells record what they bind. The feed
// endpoint is read once per process from the bundle: CTest runs every case in a process of its
// own.

#include "ScreenFixture.h"
#include "support/QuietNetwork.h"

#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/DataSource/InternationalMarketsDataSource.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/Interactor/InternationalMarketsInteractor.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/ApplicationLogic/InternationalMarketsPresenter.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/InternationalMarketsAssembly.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/Header/InternationalMarketsHeaderView.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsController.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsVC.h"
#include "Controllers/MainWorkflow/InternationalMarketsModule/UserInterface/View/View/InternationalMarketsView.h"
#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/Extensions/DateFormatters.h"
#include "Library/Extensions/PriceChangeColorManager.h"
#include "Library/UI/ReusableViews/Cell/IndexCell/IndexTableCell.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/MemoryStorage.h"
#include "Platform/Widgets/NavigationController.h"
#include "Platform/Widgets/TableView.h"
#include "Platform/Widgets/TableViewManager.h"
#include "Screens/StockDetails/DetailPageName.h"
#include "support/Waits.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

inline constexpr const char* kIndicesRoute = "/api/Indices/external";

// One index of a list the service is told to answer.
inline QJsonObject indexJson(int id, const char* title, double change, const QDateTime& time,
                             const char* marketsTitle = nullptr, bool hasDetails = true)
{
    QJsonObject index { { "Id", id },
                        { "Valor", QString::number(100000 + id) },
                        { "Title", title },
                        { "PriceChangePct", change },
                        { "LastTraded", 1000.0 + id },
                        { "PriceDateTime", double(time.toSecsSinceEpoch()) },
                        { "HasDetails", hasDetails } };
    if (marketsTitle) {
        index.insert("MarketsTitle", marketsTitle);
    }
    return index;
}

inline ProductUpdateModel indexUpdate(qint64 id, double change, double price, std::optional<QDateTime> time)
{
    ProductUpdateModel update;
    update.id = id;
    update.priceChangePct = change;
    update.lastTraded = price;
    update.priceUpdate = std::move(time);
    return update;
}

// An index card that records the id of every index it binds.
class RecordingIndexCell : public IndexTableCell
{
public:
    static QStringList& bound()
    {
        static QStringList ids;
        return ids;
    }
    void update(const std::shared_ptr<IndexCellViewModel>& viewModel)
    {
        bound().append(viewModel->item.model.id);
        IndexTableCell::update(viewModel);
    }
};

class IndicesPage : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(useServiceFeed(folder));
        // The retry and the batches ten times sooner.
        LiveListUpdates::setTimeScale(0.1);
        ASSERT_EQ(service_->control("POST", "/_control/feed/rate", { { "perSecond", 0 } }).status, 200);
        RecordingIndexCell::bound().clear();
    }

    void TearDown() override
    {
        NetworkReachability::setForcedConnected(std::nullopt);
        LiveListUpdates::setTimeScale(1);
        forgetServiceFeed();
        ScreenTest::TearDown();
    }

    // The next `count` list requests get this list (every one for a negative count).
    void answerList(const QJsonArray& list, int count = -1) { fault("GET", kIndicesRoute, 200, count, list); }

    // Waits until `count` lists were asked for and every answer is shown.
    [[nodiscard]] bool loaded(int count)
    {
        const bool answered = testwait::waitUntil([&] { return listRequests().size() == count; })
            && testwait::waitForQuietNetwork(*transport_);
        KeyWindow::settle();
        return answered;
    }

    // Builds the page (its cells recording their binds), not yet loaded.
    void build()
    {
        vc = static_cast<InternationalMarketsVC*>(assemblyFactory.makeInternationalMarketsAssembly()->buildModule());
        vc->controller()->manager()->registerCell<RecordingIndexCell, IndexCellViewModel>();
    }

    // Builds the page and embeds it in a parent on a navigation stack in the key window.
    void show()
    {
        if (!vc) {
            build();
        }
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

    InternationalMarketsPresenter& presenter() const
    {
        return static_cast<InternationalMarketsPresenter&>(*vc->eventHandler);
    }
    InternationalMarketsDataSource& dataSource() const { return *presenter().dataSource(); }
    InternationalMarketsInteractor& interactor() const
    {
        return static_cast<InternationalMarketsInteractor&>(*presenter().interactor());
    }
    const LiveListUpdates& live() const { return interactor().liveUpdates(); }
    std::vector<std::shared_ptr<IndexCellViewModel>> rows() const { return dataSource().rows(); }
    std::shared_ptr<IndexCellViewModel> row(const QString& id) const
    {
        for (const auto& row : rows()) {
            if (row->item.model.id == id) {
                return row;
            }
        }
        return nullptr;
    }
    QStringList titles() const
    {
        QStringList result;
        for (const auto& row : rows()) {
            result.append(row->title());
        }
        return result;
    }
    // The shown header's text, empty without a header.
    QString headerText() const
    {
        auto* header = dynamic_cast<InternationalMarketsHeaderView*>(vc->contentView()->tableView()->headerView(0));
        return header && header->isVisible() ? header->dateLabel()->text() : QString();
    }
    static QString headerTextOf(const QDateTime& date)
    {
        return QStringLiteral("Last updated at: ") + DateFormatters::shared().dateTime.string(date);
    }
    bool feedRunning() const
    {
        return live().socketsFacade() && live().socketsFacade()->subscriber().socketManager().isRunning();
    }
    QList<QJsonObject> listRequests() const
    {
        return requests(QStringLiteral("GET"), QString::fromLatin1(kIndicesRoute));
    }
    // A subscription takes a moment to reach the publisher: publishes the update until the
    // condition holds.
    bool publishUntil(const ProductUpdateModel& update, const std::function<bool()>& condition)
    {
        const QString topic = QStringLiteral("p%1").arg(update.id, 6, 10, QLatin1Char('0'));
        const QString body = QString::fromUtf8(QJsonDocument(update.encode()).toJson(QJsonDocument::Compact));
        return testwait::waitUntil([&] {
            if (condition()) {
                return true;
            }
            EXPECT_EQ(service_->control("POST", "/_control/feed/publish", { { "frames", QJsonArray { topic, body } } })
                          .status,
                      200);
            return QTest::qWaitFor(condition, 100);
        });
    }
    // The cells of all rows bound, after the due layout passes.
    QStringList settledBinds()
    {
        KeyWindow::settle();
        ui::Layout::layoutIfNeeded(vc->contentView()->tableView());
        return RecordingIndexCell::bound();
    }
    QString topTitle() const { return detailPageName(navigation->topViewController()); }

    QTemporaryDir folder;
    InternationalMarketsVC* vc = nullptr;
    ui::ViewController* parent = nullptr;
    ui::NavigationController* navigation = nullptr;
};
