#pragma once

// The watchlist's interactor against the local service and its feed (quiet: a test publishes the
// updates it needs), with a recording output, a socket manager that records its starts and stops,
// and the statistics store of the test's own data folder. Crafted replies come from the service's
// fault control, built from the service's own records.

#include "RecordingSocketsManager.h"
#include "ScreenFixture.h"
#include "TestStatistics.h"

#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/Interactor/WatchlistInteractor.h"
#include "Controllers/MainWorkflow/Watchlist/ApplicationLogic/Interactor/WatchlistInteractorOutput.h"
#include "Library/BaseModule/LiveListUpdates.h"
#include "Library/BusinessLogic/Network/Base/NetworkReachability.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Statistics/Stats.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "support/Waits.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

inline constexpr const char* kWatchlistRoute = "/api/WatchListInfo";
inline constexpr const char* kProductsListRoute = "/api/ProductsList";
inline constexpr const char* kWatchlistItemRoute = "/api/WatchListItem";
inline const char* const kSectionKeys[] = { "Warrants", "MiniFutures",   "Underlyings",    "Etfs",   "MutualFunds",
                                            "Indexes",  "CurrencyPairs", "PreciousMetals", "Cryptos" };

// Everything the interactor tells its presenter, as lines ("load 9", "fail 901", "remove 2001",
// "search gold 1"), and the batches of live prices.
class RecordingWatchlistOutput : public WatchlistInteractorOutput
{
public:
    void didLoadWatchlist(const WatchlistItems& items) override
    {
        loaded.push_back(items);
        events.append(QStringLiteral("load %1").arg(WatchlistInteractor::subscriptionIdentifiers(items).size()));
    }
    void didFailWithError(const ErrorBuilder& error) override
    {
        events.append("fail " + QString::number(error.code()));
    }
    void didRemoveItem(const QString& id) override { events.append("remove " + id); }
    void didLoadSearchItems(const WatchlistSearchItems& items, const QString& text) override
    {
        searched.push_back(items);
        int count = 0;
        for (const auto* list : WatchlistSearchIndex::lists(items)) {
            count += int(list->size());
        }
        events.append(QStringLiteral("search %1 %2").arg(text).arg(count));
    }
    bool isViewOnTop() const override { return onTop; }
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) override { batches.push_back(updates); }
    void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>&) override { }
    void receiveCandlesticks(const std::vector<CandlestickUpdateModel>&, double, double) override { }

    QStringList events;
    std::vector<WatchlistItems> loaded;
    std::vector<WatchlistSearchItems> searched;
    std::vector<std::vector<ProductUpdateModel>> batches;
    bool onTop = true;
};

class WatchlistInteractorTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(useServiceFeed(folder));
        ASSERT_EQ(service_->control("POST", "/_control/feed/rate", { { "perSecond", 0 } }).status, 200);
        signInOnService();
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        KeyWindow::settle();
        ServiceFactory* factory = assemblyFactory.serviceFactory();
        statistics = makeTestStatistics(*factory);
        // The retry and the batches ten times sooner, unless a test says otherwise before build().
        LiveListUpdates::setTimeScale(0.1);
    }

    void TearDown() override
    {
        interactor.reset();
        NetworkReachability::setForcedConnected(std::nullopt);
        LiveListUpdates::setTimeScale(1);
        forgetServiceFeed();
        ScreenTest::TearDown();
        statistics.reset();
    }

    // An interactor over the application's services, as the module's builder makes it.
    void build()
    {
        ServiceFactory* factory = assemblyFactory.serviceFactory();
        interactor = std::make_shared<WatchlistInteractor>(
            factory->makeWatchlistContentService(),
            [this] {
                ++facadesBuilt;
                return SocketsFacadeImpl::make(std::make_unique<RecordingSocketsManager>(socketLog));
            },
            factory->makeAppActivityService(), statistics.get());
        interactor->setOutput(output);
        interactor->subscribeToAppActivity();
    }

    // Loads and waits until the output heard of it.
    void load()
    {
        if (!interactor) {
            build();
        }
        const qsizetype before = output->events.size();
        interactor->loadWatchlist();
        ASSERT_TRUE(testwait::waitUntil([&] { return output->events.size() > before; }));
    }

    // The service's own reply of a route, as the signed-in subscriber gets it.
    QJsonObject serviceReply(const char* route) const
    {
        const StreamEvent<QJsonValue> reply = awaitEvent(transport_->requestWith(
            QString::fromLatin1(route).mid(1), HTTPMethod::get, URLEncoding::methodDependent, {}, {}, true, false));
        EXPECT_TRUE(reply.value);
        EXPECT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        return reply.value.value_or(QJsonValue()).toObject();
    }

    // A reply of nine empty sections with the given ones filled.
    static QJsonObject sections(const QJsonObject& filled = {})
    {
        QJsonObject reply;
        for (const char* key : kSectionKeys) {
            reply.insert(QLatin1String(key), filled.value(QLatin1String(key)).toArray());
        }
        return reply;
    }

    // A record of a section of the service's watchlist with another id and title (no title:
    // the key left out).
    QJsonObject record(const char* section, qint64 id, const std::optional<QString>& title)
    {
        if (watchlistTemplate.isEmpty()) {
            watchlistTemplate = serviceReply(kWatchlistRoute);
        }
        QJsonObject record = watchlistTemplate.value(QLatin1String(section)).toArray().at(0).toObject();
        record.insert("Id", id);
        if (title) {
            record.insert("Title", *title);
        } else {
            record.remove("Title");
        }
        return record;
    }

    // The next `count` watchlist requests get this reply.
    void answerWatchlist(const QJsonObject& reply, int count = 1) { fault("GET", kWatchlistRoute, 200, count, reply); }

    SocketsFacade* facade() const { return interactor->liveUpdates().socketsFacade(); }
    bool feedRunning() const { return facade() && facade()->subscriber().socketManager().isRunning(); }

    QList<QJsonObject> routeRequests(const char* method, const char* route) const
    {
        return requests(QString::fromLatin1(method), QString::fromLatin1(route));
    }

    static QStringList storedEvents() { return storedProductEvents(); }

    QTemporaryDir folder;
    QJsonObject watchlistTemplate;
    std::unique_ptr<ZELStatistics> statistics;
    std::shared_ptr<RecordingWatchlistOutput> output = std::make_shared<RecordingWatchlistOutput>();
    std::shared_ptr<WatchlistInteractor> interactor;
    QStringList socketLog;
    int facadesBuilt = 0;
};
