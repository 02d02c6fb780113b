// The product detail page's interactor against the local service and its feed (no random moves:
// a test publishes the updates it needs), with a recording output and the statistics store of
// the test's own data folder.

#include "DetailsPage/DetailsInteractorFixture.h"
#include "StockDetails/FeedPublishing.h"

#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/Interactor/StockDetailsInteractor.h"
#include "Controllers/MainWorkflow/StockDetails/ApplicationLogic/Interactor/StockDetailsInteractorOutput.h"
#include "Library/BusinessLogic/Services/Cryptos/CryptosContentService.h"
#include "Library/BusinessLogic/Services/FundData/FundDataContentService.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/Pairs/PairContentService.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Statistics/DataStorage/StatsStorage.h"
#include "Library/BusinessLogic/Services/Statistics/StatisticsContentService.h"
#include "Library/BusinessLogic/Services/Statistics/ZELStatistics.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Library/Logger/Logger.h"
#include "Library/Logger/SystemLogSink.h"
#include "Platform/Widgets/Application.h"
#include "support/Waits.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <mutex>

namespace {

using testwait::waitUntil;
using ModuleType = K::StockDetails::ModuleType;
using Kind = K::StockDetails::ModuleType::Kind;
using K::Stats::EventType;
using K::Stats::SourceType;

// Everything the interactor tells its presenter, as lines ("fund 3101", "fail 901", ...).
class RecordingOutput : public RecordingDetailsOutput<StockDetailsInteractorOutput>
{
public:
    void didLoadFund(const FundDomainModel& fund) override { events.append("fund " + fund.id); }
    void didLoadUnderlying(const UnderlyingDomainModel& share) override { events.append("underlying " + share.id); }
    void didLoadIndex(const IndexDomainModel& index) override { events.append("index " + index.id); }
    void didLoadCurrencyPair(const CurrencyPairDomainModel& pair) override
    {
        // Pair, metal and crypto ids are numbers and are written out in decimal; fund, share and
        // index ids are text already.
        events.append("currencyPair " + QString::number(pair.id));
    }
    void didLoadPreciousMetal(const PreciousMetalDomainModel& metal) override
    {
        events.append("preciousMetal " + QString::number(metal.id));
    }
    void didLoadCrypto(const CryptoDetailsDTO& crypto) override
    {
        events.append("crypto " + QString::number(crypto.id));
    }
    void didUpdateWatchlistState() override { events.append(QStringLiteral("watchlist")); }
    void didUpdateTitle(const QString& title) override { events.append("title " + title); }
};

// A currency-pair service that answers with a precious metal: a pair of the other kind.
class OtherKindPairService : public PairContentService
{
public:
    Single<std::vector<K::Pairs::PairType>> loadPairs(K::Pairs::Currency) override
    {
        return Single<std::vector<K::Pairs::PairType>>::just({});
    }
    // Ignores the identifier it is asked for: asked for pair 4001, it still succeeds with metal
    // 5001, so the interactor meets a good answer that holds the wrong kind of record.
    Single<K::Pairs::PairType> loadPair(const QString&) override
    {
        PreciousMetalDomainModel metal;
        metal.id = 5001;
        return Single<K::Pairs::PairType>::just(K::Pairs::PairType(metal));
    }
};

// The error entries the shared logger hands to the system log while it lives.
class SystemLogErrors
{
public:
    // Points the shared logger at a log file, a defaults store and a sink of its own. The logger
    // gets the plain address of defaults_, so this object must outlive that configuration.
    SystemLogErrors()
        : defaults_(folder_.filePath(QStringLiteral("defaults.ini")))
    {
        Logger::Configuration configuration;
        configuration.filePath = folder_.filePath(QStringLiteral("log.txt"));
        configuration.systemLog = sink_;
        configuration.defaults = &defaults_;
        Logger::configure(configuration);
    }
    // Runs before the members are destroyed, so the logger is given a fresh configuration while
    // defaults_ and the folder still exist.
    ~SystemLogErrors() { Logger::configure(Logger::Configuration {}); }

    // Returns the entries that contain the text, from the whole life of this object: nothing
    // clears the sink in between, so an entry found once is found again by later calls.
    QStringList containing(const QString& text) const
    {
        Logger::flush();
        // Taken after the flush, not before: write() locks the same mutex, which is not recursive,
        // so a write made during the flush would wait on it for good.
        std::lock_guard lock(sink_->mutex);
        return sink_->entries.filter(text);
    }

private:
    struct Sink : SystemLogSink {
        void write(Severity, const QString& entry) override
        {
            std::lock_guard lock(mutex);
            entries.append(entry);
        }
        std::mutex mutex;
        QStringList entries;
    };
    // Declared first because the path of defaults_ is built from it, and so also destroyed last,
    // after the store that uses a file in it.
    QTemporaryDir folder_;
    UserDefaults defaults_;
    std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
};

// Drives one interactor at a time. A test calls load(), or build() and then loadData(), waits for
// lines in output->events, and then checks the interactor's state, the requests the service
// received and the stored statistics events. Price updates go out through publish() or
// publishUntil() and come back over the feed.
class StockDetailsInteractorTest : public DetailsInteractorTest<StockDetailsInteractor, RecordingOutput>
{
protected:
    // An interactor over the application's services for the module type, as the page's builder
    // makes it; `currencyPairs` replaces the currency-pair service.
    void build(std::optional<ModuleType> moduleType, SourceType source = SourceType::nonSpecified,
               std::unique_ptr<PairContentService> currencyPairs = nullptr)
    {
        ServiceFactory* factory = assemblyFactory.serviceFactory();
        // Filled by position, so the order must follow the fields of Services. The factory's
        // currency-pair service is made only when no replacement was passed.
        StockDetailsInteractor::Services services { factory->makeUnderlyingContentService(),
                                                    factory->makeFundDataContentService(),
                                                    factory->makeWatchlistContentService(),
                                                    factory->makeIndicesContentService(),
                                                    currencyPairs ? std::move(currencyPairs)
                                                                  : factory->makeCurrencyPairContentService(),
                                                    factory->makePreciousMetalContentService(),
                                                    factory->makeCryptosContentService() };
        interactor = std::make_shared<StockDetailsInteractor>(std::move(services), recordingFacades(),
                                                              factory->makeAppActivityService(), statistics.get());
        // The output, the activity subscription, the source and the module type are all in place
        // before a caller can start a load. The output is the one the fixture holds at this
        // moment, so a test that wants another must assign it before build() or load().
        interactor->setOutput(output);
        interactor->subscribeToAppActivity();
        interactor->setSourceType(source);
        interactor->setModuleType(std::move(moduleType));
    }

    // Builds and loads the page; returns once the output heard of the load.
    void load(const ModuleType& moduleType, SourceType source = SourceType::nonSpecified)
    {
        // A line left from an earlier load would end the wait below at once, before this load has
        // answered.
        output->events.clear();
        build(moduleType, source);
        interactor->loadData();
        // ASSERT_TRUE leaves only this helper: after a timeout the test is marked as failed but
        // still runs on from its call of load().
        ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
    }

    // Static, so that an output object can read the store from inside a callback without holding
    // the fixture.
    static QStringList storedEvents() { return storedProductEvents(); }

    // The received requests of one method as path plus query, such as
    // "/api/WatchListItem?id=4001". Each parameter is put behind its own question mark, so two
    // would read "?a=1?b=2", and only the first value of a parameter is shown.
    QStringList paths(const QString& method = QStringLiteral("GET")) const
    {
        QStringList result;
        for (const QJsonObject& request : requests(method)) {
            QString path = request.value("path").toString();
            const QJsonObject query = request.value("query").toObject();
            for (auto it = query.begin(); it != query.end(); ++it) {
                path += QLatin1Char('?') + it.key() + QLatin1Char('=') + it.value().toArray().first().toString();
            }
            result.append(path);
        }
        return result;
    }

    // A subscription takes a moment to reach the publisher: publishes the update until the
    // condition holds.
    bool publishUntil(const ProductUpdateModel& update, const std::function<bool()>& condition)
    {
        // The condition is looked at before each publish, so nothing is sent once it holds. After
        // a publish it gets up to 200 ms to come true before the next round. The same update can
        // therefore go out several times, and repeats may still arrive after this has returned.
        return waitUntil([&] {
            if (condition()) {
                return true;
            }
            publish(update);
            return QTest::qWaitFor(condition, 200);
        });
    }
    void publish(const ProductUpdateModel& update) { EXPECT_EQ(publishUpdate(*service_, update), 200); }
    static ProductUpdateModel update(qint64 id, double price, std::optional<QString> title = std::nullopt)
    {
        return priceUpdate(id, price, std::move(title));
    }
    // The price of the loaded record, whichever kind it is. A record must be loaded, as product()
    // is dereferenced without a check.
    double lastTraded() const
    {
        return std::visit(
            [](const auto& record) -> double {
                // Chosen at compile time for each record type: some hold the price as an optional,
                // which reads as 0 when absent, others as a plain number. A test that waits for a
                // price should therefore not wait for 0.
                if constexpr (requires { record.lastTraded.value_or(0.0); }) {
                    return record.lastTraded.value_or(0);
                } else {
                    return record.lastTraded;
                }
            },
            *interactor->product());
    }
};

TEST_F(StockDetailsInteractorTest, EachModuleTypeLoadsItsOwnRouteAndReportsItsRecord)
{
    // The last row shows that a cryptocurrency id is read as a number: "+6002" is requested,
    // reported and returned as 6002, without its sign. The paths are compared exactly, including
    // the closing slash of the fund and share routes.
    const struct {
        ModuleType moduleType;
        const char* path;
        const char* event;
        const char* productId;
    } cases[] = {
        { ModuleType::fundInfo("3101"), "/api/Fund/3101/", "fund 3101", "3101" },
        { ModuleType::underlyingInfo("2001"), "/api/Underlying/2001/", "underlying 2001", "2001" },
        { ModuleType::indexInfo("1001"), "/api/Index/1001", "index 1001", "1001" },
        { ModuleType::currencyPairInfo("4001"), "/api/CurrencyPair/4001", "currencyPair 4001", "4001" },
        { ModuleType::preciousMetalInfo("5001"), "/api/PreciousMetal/5001", "preciousMetal 5001", "5001" },
        { ModuleType::cryptoInfo("6001"), "/api/Crypto/6001", "crypto 6001", "6001" },
        { ModuleType::cryptoInfo("+6002"), "/api/Crypto/6002", "crypto 6002", "6002" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Empties the service's record of requests, so that paths() below lists this case's
        // request alone.
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        output->events.clear();
        load(c.moduleType);
        EXPECT_EQ(output->events, QStringList { QString::fromLatin1(c.event) });
        EXPECT_EQ(paths(), QStringList { QString::fromLatin1(c.path) });
        EXPECT_EQ(interactor->productId(), QString::fromLatin1(c.productId));
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(interactor->alertModuleType().has_value());
        EXPECT_EQ(interactor->alertModuleType()->productId(), QString::fromLatin1(c.productId));
        EXPECT_TRUE(feedRunning()) << "the live prices start with the record";
        interactor->stopUpdates();
    }
}

// Covers the ways a load can end without a record. Whatever the cause, the interactor must be left
// without a product, an identifier, a watchlist flag or an alert type, and must refuse to start
// the feed.
TEST_F(StockDetailsInteractorTest, RefusedAnswersAndBadIdentifiersStoreNothing)
{
    // A record written as JSON null: the answer holds none.
    const QJsonValue null(QStringLiteral("null"));
    // An empty list of paths means the load was given up before a request was sent. That holds for
    // "31/01", which is reported as 400, and for the three bad cryptocurrency ids, which are
    // dropped without a word to the output. The last id, 9223372036854775808, is one more than the
    // largest signed 64-bit number. The pair case has no path either, because its replacement
    // service answers without the network.
    const struct {
        const char* name;
        ModuleType moduleType;
        const char* faultPath; // answered with a null record
        bool otherKindPair;
        QStringList events;
        QStringList paths;
    } cases[] = {
        { "an absent fund",
          ModuleType::fundInfo("3101"),
          "/api/Fund/3101/",
          false,
          { "fail 901" },
          { "/api/Fund/3101/" } },
        { "an absent share",
          ModuleType::underlyingInfo("2001"),
          "/api/Underlying/2001/",
          false,
          { "fail 901" },
          { "/api/Underlying/2001/" } },
        { "a pair of the other kind", ModuleType::currencyPairInfo("4001"), nullptr, true, { "fail 901" }, {} },
        { "an unknown index",
          ModuleType::indexInfo("999999"),
          nullptr,
          false,
          { "fail 404" },
          { "/api/Index/999999" } },
        { "a path id that is no number", ModuleType::fundInfo("31/01"), nullptr, false, { "fail 400" }, {} },
        { "a cryptocurrency id that is no number", ModuleType::cryptoInfo("6001a"), nullptr, false, {}, {} },
        { "an empty cryptocurrency id", ModuleType::cryptoInfo(""), nullptr, false, {}, {} },
        { "a cryptocurrency id beyond 64 bits", ModuleType::cryptoInfo("9223372036854775808"), nullptr, false, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        output->events.clear();
        if (c.faultPath) {
            fault("GET", c.faultPath, 200, 1, null);
        }
        build(c.moduleType, SourceType::nonSpecified,
              c.otherKindPair ? std::make_unique<OtherKindPairService>() : nullptr);
        interactor->loadData();
        if (c.events.isEmpty()) {
            // Nothing is asked: whatever the load posted has run before the look.
            KeyWindow::settle();
        } else {
            ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
        }
        EXPECT_EQ(output->events, c.events);
        EXPECT_EQ(paths(), c.paths);
        EXPECT_FALSE(interactor->product().has_value());
        EXPECT_EQ(interactor->productId(), std::nullopt);
        EXPECT_EQ(interactor->isInWatchList(), std::nullopt);
        EXPECT_FALSE(interactor->alertModuleType().has_value());
        // Asked for directly, since a failed load starts no feed by itself: the start must be
        // turned down for want of a record.
        interactor->startUpdates();
        EXPECT_FALSE(feedRunning()) << "no feed without a record";
    }
    // Looked at once after all the cases: an opened event belongs to a successful load, so none of
    // the failures may have left one.
    EXPECT_EQ(storedEvents(), QStringList());

    // No module type: nothing at all.
    output->events.clear();
    build(std::nullopt);
    interactor->loadData();
    KeyWindow::settle();
    EXPECT_EQ(output->events, QStringList());
}

TEST_F(StockDetailsInteractorTest, TwoLoadsRecordOneOpenedEventWithThePagesSource)
{
    load(ModuleType::indexInfo("1001"), SourceType::pushNotification);
    output->events.clear();
    // Loads again on the same interactor; the load() helper would build a new one, and the test
    // would no longer show that a single page records its opening once. The record is still
    // reported a second time.
    interactor->loadData();
    ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
    EXPECT_EQ(output->events, QStringList { "index 1001" });
    EXPECT_EQ(storedEvents(), QStringList { event("1001", EventType::opened, SourceType::pushNotification) });
}

TEST_F(StockDetailsInteractorTest, WatchlistAddAndRemoveSetTheFlagTellTheOutputThenRecord)
{
    load(ModuleType::currencyPairInfo("4001"));
    // The flag as the service sent it; a failing first add keeps it.
    const std::optional<bool> initial = interactor->isInWatchList();
    ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
    output->events.clear();
    // The cases build on each other and must stay in this order: the failing remove expects the
    // flag set by the add before it, and each list of stored events contains those of the earlier
    // steps. A failure must change neither the flag nor the store.
    const struct {
        const char* name;
        bool add;
        int failure; // 0: the request succeeds
        const char* method;
        std::optional<bool> flag; // none: the initial flag
        QStringList events;
        QStringList stored;
    } cases[] = {
        { "a failing add",
          true,
          500,
          "POST",
          std::nullopt,
          { "fail 500" },
          { event("4001", EventType::opened, SourceType::nonSpecified) } },
        { "an add",
          true,
          0,
          "POST",
          true,
          { "watchlist" },
          { event("4001", EventType::opened, SourceType::nonSpecified),
            event("4001", EventType::addedToWatchList, SourceType::nonSpecified) } },
        { "a failing remove",
          false,
          404,
          "DELETE",
          true,
          { "fail 404" },
          { event("4001", EventType::opened, SourceType::nonSpecified),
            event("4001", EventType::addedToWatchList, SourceType::nonSpecified) } },
        { "a remove",
          false,
          0,
          "DELETE",
          false,
          { "watchlist" },
          { event("4001", EventType::opened, SourceType::nonSpecified),
            event("4001", EventType::addedToWatchList, SourceType::nonSpecified),
            event("4001", EventType::removedFromWatchList, SourceType::nonSpecified) } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        output->events.clear();
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        if (c.failure) {
            fault(c.method, "/api/WatchListItem", c.failure);
        }
        if (c.add) {
            interactor->addToWatchlist(*interactor->productId());
        } else {
            interactor->removeFromWatchlist(*interactor->productId());
        }
        ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
        EXPECT_EQ(output->events, c.events);
        // The first case is picked out by its name, so the text here must match the table. If they
        // differed, the flag would be compared with the table's nullopt instead of the value the
        // record was loaded with.
        EXPECT_EQ(interactor->isInWatchList(), c.name == std::string("a failing add") ? initial : c.flag);
        // Adding and removing share one path and differ in the method alone; a single entry also
        // shows that the request was sent once.
        EXPECT_EQ(paths(QString::fromLatin1(c.method)), QStringList { "/api/WatchListItem?id=4001" });
        // The table lists events in the order they happen. Only the expected side is sorted here,
        // so storedEvents() has to come sorted too, and the check tells which events are stored,
        // not in what order.
        QStringList stored = c.stored;
        stored.sort();
        EXPECT_EQ(storedEvents(), stored);
    }
}

TEST_F(StockDetailsInteractorTest, TheOutputLearnsOfAWatchlistChangeBeforeItsEventIsStored)
{
    // An output that reads the flag and the store at the moment it is told.
    struct Observing : RecordingOutput {
        // Takes its readings inside the callback, because by the time the test's wait returns the
        // event may already be stored and the order could no longer be seen.
        void didUpdateWatchlistState() override
        {
            flag = interactor.lock()->isInWatchList();
            stored = StockDetailsInteractorTest::storedEvents().size();
            RecordingOutput::didUpdateWatchlistState();
        }
        // Must be set before the first watchlist change, as the callback uses the locked pointer
        // without a check. Being weak, it does not keep the interactor alive.
        std::weak_ptr<StockDetailsInteractor> interactor;
        std::optional<bool> flag;
        // Starts at -1, so that a callback that never ran is not mistaken for one that found an
        // empty store.
        qsizetype stored = -1;
    };
    auto observing = std::make_shared<Observing>();
    // Replaced before load(), because build() hands the interactor whatever output the fixture
    // holds then.
    output = observing;
    load(ModuleType::fundInfo("3101"));
    // Possible only now, since load() creates the interactor; loading reports the fund and not a
    // watchlist change, so the callback has not needed it yet.
    observing->interactor = interactor;
    interactor->addToWatchlist(QStringLiteral("3101"));
    ASSERT_TRUE(waitUntil([&] { return observing->flag.has_value(); }));
    EXPECT_EQ(observing->flag, true);
    EXPECT_EQ(observing->stored, 1) << "only the opened event when the output is told";
    // The second event is the add itself, stored after the callback had counted one.
    EXPECT_EQ(storedEvents().size(), 2);
}

TEST_F(StockDetailsInteractorTest, SetInWatchListSetsAnAbsentFlagWithoutARequest)
{
    // A usable index whose fields include no watchlist flag, so the flag starts as absent rather
    // than false.
    fault("GET", "/api/Index/1001", 200, 1,
          QJsonObject { { "Id", 1001 },
                        { "Valor", "998089" },
                        { "Title", "SMI" },
                        { "PriceChangePct", 0.01 },
                        { "LastTraded", 12000.5 },
                        { "PriceDateTime", 1767261600 } });
    interactor.reset();
    load(ModuleType::indexInfo("1001"));
    ASSERT_EQ(interactor->isInWatchList(), std::nullopt) << "the answer has no flag";
    // Leaves the load's own request out of the count below, which is then about the two
    // setInWatchList calls alone.
    ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
    interactor->setInWatchList(true);
    EXPECT_EQ(interactor->isInWatchList(), true);
    // The second call shows that a flag already present is replaced as well, not just an absent
    // one filled in.
    interactor->setInWatchList(false);
    EXPECT_EQ(interactor->isInWatchList(), false);
    EXPECT_EQ(requests().size(), 0);
    EXPECT_EQ(storedEvents().size(), 1) << "the opened event only";
}

TEST_F(StockDetailsInteractorTest, TheFeedRunsInTheModeOfItsKindAtOneSecondBatchesAndSubscribesOnce)
{
    // Currency pairs and precious metals run in one mode, cryptocurrencies and indices in the
    // other. Funds and shares are not in this table.
    const struct {
        ModuleType moduleType;
        K::Socket::UpdateModeType mode;
    } cases[] = {
        { ModuleType::currencyPairInfo("4001"), K::Socket::UpdateModeType::hell },
        { ModuleType::preciousMetalInfo("5001"), K::Socket::UpdateModeType::hell },
        { ModuleType::cryptoInfo("6001"), K::Socket::UpdateModeType::normal },
        { ModuleType::indexInfo("1001"), K::Socket::UpdateModeType::normal },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(K::StockDetails::name(c.moduleType.kind).toStdString());
        // socketRuns() is checked as an exact number for each case, so the runs of the case before
        // must not count.
        socketLog.clear();
        load(c.moduleType);
        // The load has already started the feed, so this is a second start while it runs.
        interactor->startUpdates();
        ASSERT_TRUE(feedRunning());
        SocketsManager& manager = facade()->subscriber().socketManager();
        // The interval reads 0 until the manager has taken one over, so comparing it straight away
        // could come too early.
        ASSERT_TRUE(waitUntil([&] { return manager.pollIntervalMs() != 0; }));
        EXPECT_EQ(manager.pollIntervalMs(), K::Socket::pollIntervalMs(c.mode));
        // The two combiners are reached through the implementation class, hence the cast; ASSERT
        // stops the test before a null pointer is used.
        auto* impl = dynamic_cast<SocketsFacadeImpl*>(facade());
        ASSERT_NE(impl, nullptr);
        EXPECT_DOUBLE_EQ(impl->productTimeoutCombiner().interval(), 1.0);
        EXPECT_DOUBLE_EQ(impl->candlestickTimeoutCombiner().interval(), 1.0);
        EXPECT_EQ(socketRuns(), 1) << "a second start while running subscribes nothing";

        // Stopped, a start subscribes again on the same facade.
        const SocketsFacade* before = facade();
        interactor->stopUpdates();
        EXPECT_FALSE(feedRunning());
        interactor->startUpdates();
        EXPECT_TRUE(feedRunning());
        EXPECT_EQ(facade(), before);
        // One run from the load and one from the start after the stop; the start in between added
        // none.
        EXPECT_EQ(socketRuns(), 2);
        interactor->stopUpdates();
    }
}

TEST_F(StockDetailsInteractorTest, BackgroundDropsTheFeedAndForegroundRestartsItOnlyOnTop)
{
    load(ModuleType::preciousMetalInfo("5001"));
    expectTheForegroundRestartsOnlyOnTop([&] {
        // Gives each run of the feed its own price: 3001 during the first run, 3002 after one
        // restart. A price left in the record by an earlier run can then never pass for an update
        // received in the current one.
        const double price = 3000 + socketRuns();
        return publishUntil(update(5001, price), [&] { return lastTraded() == price; });
    });
}

TEST_F(StockDetailsInteractorTest, ABatchEndsOnItsNewestPriceAndTheOutputGetsItWhole)
{
    load(ModuleType::underlyingInfo("2001"));
    // Waits until the subscription is known to deliver. Without this, the first of the three
    // updates below could be published before anyone listens and be lost.
    ASSERT_TRUE(publishUntil(update(2001, 100), [&] { return lastTraded() == 100; }));
    // Three updates in one batch: a batch that straddles a delivery is tried again. Late
    // repeats of the first price may share the batch; they come before the three.
    bool oneBatch = false;
    // Each attempt has its own price range: 201 to 203 for the first, 211 to 213 for the second.
    // Prices left over from an earlier attempt are thus below the new base and can be told apart.
    for (int attempt = 0; attempt < 5 && !oneBatch; ++attempt) {
        output->batches.clear();
        const double base = 200 + 10 * attempt;
        for (double price : { base + 1, base + 2, base + 3 }) {
            publish(update(2001, price));
        }
        // Points into output->batches, so it is good only until another batch is added. It is set
        // again in each round of the wait and read right after it, before further events are
        // handled.
        const std::vector<ProductUpdateModel>* newest = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (const auto& batch : output->batches) {
                // Looks for the batch that ends on the last of the three prices, which may hold
                // all three or only the tail of them.
                if (!batch.empty() && batch.back().lastTraded == base + 3) {
                    newest = &batch;
                }
            }
            return newest != nullptr;
        }));
        QList<double> prices;
        for (const ProductUpdateModel& received : *newest) {
            // Drops late repeats of price 100 and leftovers of earlier attempts.
            if (received.lastTraded > base) {
                prices.append(received.lastTraded);
            }
        }
        // If the delivery fell between the updates, say 201 in one batch and 202 and 203 in the
        // next, two prices are counted here and the loop tries again with higher ones.
        oneBatch = prices.size() == 3;
        if (oneBatch) {
            EXPECT_EQ(prices, QList<double>({ base + 1, base + 2, base + 3 })) << "the whole batch, in arrival order";
            EXPECT_EQ(lastTraded(), base + 3) << "the newest price of the batch";
            const auto& share = std::get<UnderlyingDomainModel>(*interactor->product());
            // The time must come from the same update as the price; update() derives it from the
            // price, so the expected value can simply be built again.
            EXPECT_EQ(share.priceUpdateTime, update(2001, base + 3).priceUpdate);
        }
    }
    // Fails when all five attempts were split, in which case the checks inside the loop never ran.
    EXPECT_TRUE(oneBatch);
}

TEST_F(StockDetailsInteractorTest, AnIndexUpdateWithATitleRetitlesThePage)
{
    load(ModuleType::indexInfo("1001"));
    const QString title = std::get<IndexDomainModel>(*interactor->product()).title;
    // An update without a title comes first, to show that a new price alone does not retitle the
    // page.
    ASSERT_TRUE(publishUntil(update(1001, 11000), [&] { return lastTraded() == 11000; }));
    EXPECT_EQ(output->events.filter(QStringLiteral("title")), QStringList());
    // The price differs from the one before, so the condition can only be met by the update that
    // carries the title.
    ASSERT_TRUE(
        publishUntil(update(1001, 11001, QStringLiteral("Swiss Market")), [&] { return lastTraded() == 11001; }));
    // The price is read from the interactor and the title from the output, so the title line gets
    // a wait of its own. Repeated publishes may produce several such lines, hence first().
    ASSERT_TRUE(waitUntil([&] { return !output->events.filter(QStringLiteral("title")).isEmpty(); }));
    EXPECT_EQ(output->events.filter(QStringLiteral("title")).first(), QStringLiteral("title Swiss Market"));
    EXPECT_EQ(std::get<IndexDomainModel>(*interactor->product()).title, title) << "the record keeps its own title";

    // A pair's update with a title retitles nothing.
    output->events.clear();
    load(ModuleType::currencyPairInfo("4001"));
    // Once the price has arrived, the update with the title has been taken in, so a missing title
    // line is not merely one that is still on its way.
    ASSERT_TRUE(publishUntil(update(4001, 1.25, QStringLiteral("EUR/CHF")), [&] { return lastTraded() == 1.25; }));
    EXPECT_EQ(output->events.filter(QStringLiteral("title")), QStringList());
}

TEST_F(StockDetailsInteractorTest, FeedErrorsAreLoggedOnlyWhileTheirCategoryIsOn)
{
    // Created before the log types are saved, so that the logger already has this test's own
    // defaults and sink.
    SystemLogErrors log;
    const QString line = QStringLiteral("StockDetailsInteractor SOCKETS ERROR: ");
    // The case with the category off must come first: the sink keeps its entries over both cases,
    // so a line logged with the category on would still be found afterwards.
    const struct {
        const char* name;
        bool categoryOn;
    } cases[] = { { "category off", false }, { "category on", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Logger::LogType> types { Logger::LogType::default_, Logger::LogType::apiError };
        if (c.categoryOn) {
            types.append(Logger::LogType::socketsError);
        }
        Logger::saveEnabledLogTypes(types);
        // Sets the feed up again for each case, because the case before ended with it forgotten.
        useServiceFeed(folder);
        load(ModuleType::fundInfo("3101"));
        // The load has started a working feed. It is stopped here so that the later startUpdates()
        // really starts one; while running, a start does nothing.
        interactor->stopUpdates();
        // The feed's start fails without the server's key.
        forgetServiceFeed();
        interactor->startUpdates();
        SocketsManager& manager = facade()->subscriber().socketManager();
        // The error has to travel the whole way before the log is read: first the manager gives
        // up, then its queue is drained, then the events posted to the application are run.
        // Reading sooner could find no line in either case and let the first one pass for the
        // wrong reason.
        ASSERT_TRUE(waitUntil([&] { return !manager.isRunning(); }));
        manager.drainQueue();
        KeyWindow::settle();
        EXPECT_EQ(!log.containing(line).isEmpty(), c.categoryOn);
        output->events.clear();
    }
}

} // namespace
