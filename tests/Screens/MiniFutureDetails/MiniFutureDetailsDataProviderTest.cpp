// The mini-future details page's data provider against the local service and its feed (no random
// moves: a test publishes the frames it needs), with a recording handler in place of the page.

#include "RecordingSocketsManager.h"
#include "ScreenFixture.h"
#include "StockDetails/FeedPublishing.h"

#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFutureDetailsDataProvider.h"
#include "Controllers/MainWorkflow/MiniFutureDetails/ApplicationLogic/MiniFuturesDetailsDataHandler.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Widgets/Application.h"
#include "Platform/Widgets/Button.h"
#include "support/Waits.h"

#include <QTemporaryDir>

namespace {

using testwait::waitUntil;

// The identifier in the text form that the provider takes. The records carry it as the number
// 200001, and the feed's topic is the same digits with a "p" in front.
const QString kMiniFuture = QStringLiteral("200001");

// Everything the provider tells the page, as lines ("record 200001", "loading false",
// "error 500"), its batches, and a page record and watchlist button the provider writes.
class RecordingHandler : public MiniFuturesDetailsDataHandler
{
public:
    void didLoadMiniFuture(const MiniFutureDomainModel& miniFuture) override
    {
        events.append(QStringLiteral("record ") + QString::number(miniFuture.id));
    }
    // Keeps each batch whole and in order of arrival, so a test can clear them and then look at
    // new ones alone.
    void didReceiveUpdates(const std::vector<ProductUpdateModel>& updates) override { batches.push_back(updates); }
    // Returned by reference, so what the provider writes to the page's record lands in this
    // handler, where the tests read it.
    std::optional<MiniFutureDetailsViewModel>& viewModel() override { return record; }
    ui::Button* watchlistNavigationButton() const override { return button.get(); }

    void showError(const ShowErrorArgument& error) override
    {
        // The argument holds one of several kinds of error. One with a code is noted as, for
        // example, "error 500", and another kind as "error text".
        const auto* builder = std::get_if<ErrorBuilder>(&error);
        events.append(QStringLiteral("error ") + (builder ? QString::number(builder->code()) : QStringLiteral("text")));
    }
    void showLoading(bool show) override { events.append(QStringLiteral("loading ") + (show ? "true" : "false")); }
    void showNetworkActivity(bool) override { }
    bool isTopViewController() const override { return false; }
    // Stays false whatever setDataLoadedOnce() is told, so to the provider a load looks like the
    // page's first one.
    bool dataLoadedOnce() const override { return false; }
    void setDataLoadedOnce(bool) override { }

    QStringList events;
    std::vector<std::vector<ProductUpdateModel>> batches;
    std::optional<MiniFutureDetailsViewModel> record;
    std::unique_ptr<ui::Button> button = std::make_unique<ui::Button>();
};

// The one answer no local service gives (its transport reads no JSON null): a load that finds no
// record. The other requests are not made.
class NoRecordService : public MiniFuturesContentService
{
public:
    Single<std::vector<MiniFutureDomainModel>> loadMiniFutures(const QJsonObject&) override { return failed<>(); }
    // A load that succeeds with an empty optional. That is a different path from a failure, and
    // the provider must end it without showing an error.
    Single<std::optional<MiniFutureDomainModel>> loadMiniFuture(const QString&) override
    {
        return Single<std::optional<MiniFutureDomainModel>>::just(std::nullopt);
    }
    Single<MiniFuturesFilterRangesDomainModel> loadFilterRanges(const std::optional<QString>&) override
    {
        return failed<MiniFuturesFilterRangesDomainModel>();
    }
    Single<std::optional<MiniFuturesFilterDomainModel>> loadUserFilter(const std::optional<QString>&) override
    {
        return failed<std::optional<MiniFuturesFilterDomainModel>>();
    }

private:
    // The default type serves the list request, which can write failed<>(); the other requests
    // name their own result type.
    template<typename T = std::vector<MiniFutureDomainModel>>
    static Single<T> failed()
    {
        return Single<T>::failure(ErrorBuilder(K::ErrorsConstant::serverError));
    }
};

// Runs a real provider against the local service, with the handler and the sockets manager
// replaced by recorders. SetUp prepares the feed, a test then calls build() or load(), and the
// checks read handler, socketLog and the service's recorded requests.
class MiniFutureDetailsDataProviderTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(useServiceFeed(folder));
        // With the service's own moves off, a price that arrives is one that the test published.
        ASSERT_EQ(service_->control("POST", "/_control/feed/rate", { { "perSecond", 0 } }).status, 200);
        KeyWindow::settle();
    }

    void TearDown() override
    {
        // The provider goes first. Its sockets manager writes to socketLog, which is declared last
        // and would therefore be destroyed before the provider if that were left to the fixture's
        // destructor.
        provider.reset();
        forgetServiceFeed();
        ScreenTest::TearDown();
    }

    // A provider over the application's services, as the page's builder makes it, with the
    // recording handler (or another service for the record).
    void build(std::unique_ptr<MiniFuturesContentService> records = nullptr)
    {
        ServiceFactory* factory = assemblyFactory.serviceFactory();
        auto activity = std::make_unique<AppActivityService>();
        // Taken before the move below, which leaves the unique pointer empty. The raw pointer is
        // good for as long as the provider keeps the service, and a new build() replaces it.
        appActivity = activity.get();
        // The last argument is a factory, not a finished facade, so the provider can make a new
        // one after dropping the old. All the managers made this way write to the one socketLog,
        // so the run counts go on across facades.
        provider = MiniFutureDetailsDataProvider::make(
            kMiniFuture, records ? std::move(records) : factory->makeMiniFuturesContentService(),
            factory->makeWatchlistContentService(), std::move(activity),
            [this] { return SocketsFacadeImpl::make(std::make_unique<RecordingSocketsManager>(socketLog)); });
        provider->setDataHandler(handler);
    }

    // Builds and loads; returns once the handler heard of the load.
    void load()
    {
        build();
        provider->loadMiniFuture();
        ASSERT_TRUE(waitUntil([&] { return !handler->events.isEmpty(); }));
    }

    // Null while the provider has no facade, as after the application went to the background;
    // feedRunning() checks for that first.
    SocketsFacade* facade() const { return provider->liveUpdates().socketsFacade(); }
    bool feedRunning() const { return facade() && facade()->subscriber().socketManager().isRunning(); }
    int socketRuns() const { return RecordingSocketsManager::runs(socketLog); }
    void clearRequests() { ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200); }
    // Gives each recorded watchlist request as its method and first id, for example "POST 200001".
    // The method filter is left empty so that a request of the wrong kind would show up too.
    QStringList watchlistRequests() const
    {
        QStringList found;
        for (const QJsonObject& request : requests({}, QStringLiteral("/api/WatchListItem"))) {
            found.append(request.value("method").toString() + " "
                         + request.value("query").toObject().value("id").toArray().first().toString());
        }
        return found;
    }

    // A subscription takes a moment to reach the publisher, and a batch comes every 3 s:
    // publishes the update until a batch with its price arrived.
    bool publishUntilReceived(const ProductUpdateModel& update)
    {
        const auto received = [&] {
            for (const auto& batch : handler->batches) {
                for (const ProductUpdateModel& u : batch) {
                    if (u.lastTraded == update.lastTraded) {
                        return true;
                    }
                }
            }
            return false;
        };
        return waitUntil(
            [&] {
                // Checked before publishing, so that no further frame is sent once the price has
                // arrived.
                if (received()) {
                    return true;
                }
                EXPECT_EQ(publishUpdate(*service_, update), 200);
                // Waits up to half a second before publishing again. With a batch every 3 s that
                // makes about six publishes per batch, and the limit of 30 s leaves room for
                // several batches.
                return QTest::qWaitFor(received, 500);
            },
            std::chrono::seconds(30));
    }

    QTemporaryDir folder;
    std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
    std::shared_ptr<MiniFutureDetailsDataProvider> provider;
    AppActivityService* appActivity = nullptr; // the provider's
    // Lines such as "run p200001" and "stop", written by the recording sockets managers in the
    // order of the calls.
    QStringList socketLog;
};

} // namespace

TEST_F(MiniFutureDetailsDataProviderTest, TheLoadAsksForTheIdentifiersRecordAndKeepsItAsLoaded)
{
    load();
    EXPECT_EQ(handler->events, QStringList { "record 200001" }) << "the indicator is the page's to end";
    const QList<QJsonObject> gets = requests("GET");
    // Exactly one GET: loading the record brings no further reads with it.
    ASSERT_EQ(gets.size(), 1);
    EXPECT_EQ(gets.first().value("path").toString(), QStringLiteral("/api/MiniFutures/200001"));
    ASSERT_TRUE(provider->miniFuture().has_value());
    EXPECT_EQ(provider->miniFuture()->domainModel.id, 200001);
    EXPECT_EQ(socketRuns(), 0) << "the load starts no feed";
}

TEST_F(MiniFutureDetailsDataProviderTest, ALoadWithoutRecordOrWithAnErrorEndsTheIndicatorAndKeepsNothing)
{
    const struct {
        const char* name;
        bool noRecord;
        QStringList events;
    } cases[] = {
        { "no record", true, { "loading false" } },
        { "a server error", false, { "loading false", "error 500" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler is shared by both cases, while build() makes a new provider each time, so
        // only the events have to be cleared by hand.
        handler->events.clear();
        if (c.noRecord) {
            build(std::make_unique<NoRecordService>());
        } else {
            // The fault has to be set before the load, which sends the request it is meant for.
            fault("GET", "/api/MiniFutures/200001", 500);
            build();
        }
        provider->loadMiniFuture();
        // Waits for the number of events and then settles, so that an extra or late event would
        // still make the comparison below fail. On an error the indicator ends before the message
        // comes.
        ASSERT_TRUE(waitUntil([&] { return handler->events.size() == c.events.size(); }));
        KeyWindow::settle();
        EXPECT_EQ(handler->events, c.events);
        EXPECT_FALSE(provider->miniFuture().has_value());
    }
}

TEST_F(MiniFutureDetailsDataProviderTest, TheFeedBatchesTheOneTopicEveryThreeSecondsAndStopsAndRunsAgain)
{
    build();
    provider->startUpdates();
    EXPECT_EQ(socketLog, QStringList { "run p200001" }) << "subscribed before any record";
    // The batching intervals belong to the concrete facade, not to the interface, hence the cast.
    auto* impl = dynamic_cast<SocketsFacadeImpl*>(facade());
    ASSERT_NE(impl, nullptr);
    EXPECT_DOUBLE_EQ(impl->productTimeoutCombiner().interval(), 3.0);
    EXPECT_DOUBLE_EQ(impl->candlestickTimeoutCombiner().interval(), 3.0);
    provider->startUpdates();
    EXPECT_EQ(socketRuns(), 1) << "a second start while running subscribes nothing";

    // Any price would do as long as it is new to the handler, since publishUntilReceived() looks
    // for 4.25.
    ProductUpdateModel update = priceUpdate(200001, 4.25);
    update.tradedVolume = 1500;
    ASSERT_TRUE(publishUntilReceived(update)) << "batches reach the handler before the record";
    // The updates arrived without a single GET, so the feed neither needs the record nor loads it.
    EXPECT_TRUE(requests("GET").isEmpty());

    // Stopped (the page left), a start subscribes again on the same facade.
    const SocketsFacade* before = facade();
    provider->stopUpdates();
    EXPECT_FALSE(feedRunning());
    EXPECT_EQ(socketLog.last(), QStringLiteral("stop"));
    provider->startUpdates();
    // Stopping keeps the facade. The second run in the log is therefore a new subscription on the
    // same object, unlike after a stay in the background.
    EXPECT_EQ(facade(), before);
    EXPECT_EQ(socketRuns(), 2);
    EXPECT_TRUE(feedRunning());
}

TEST_F(MiniFutureDetailsDataProviderTest, TheForegroundSubscribesAgainOnlyWhenTheBackgroundDroppedTheFacade)
{
    load();
    provider->startUpdates();
    ASSERT_TRUE(feedRunning());
    ui::Application::shared()->finishLaunching();

    // With a facade still there, a foreground starts nothing.
    appActivity->onWillEnterForeground()();
    EXPECT_EQ(socketRuns(), 1);

    // The page stopped (covered by another screen), then the background and the foreground: the
    // feed runs again, on a new facade, whether the page shows or not.
    provider->stopUpdates();
    // Hiding the window stands for going to the background, and showing it for coming back. The
    // wait is needed because the facade is not dropped within the call.
    window()->hide();
    ASSERT_TRUE(waitUntil([&] { return facade() == nullptr; })) << "the background drops the facade";
    provider->startUpdates();
    // Still the one run from the beginning: without a facade, startUpdates() has nothing to
    // subscribe on.
    EXPECT_EQ(socketRuns(), 1) << "no facade in the background";
    window()->show();
    ASSERT_TRUE(waitUntil([&] { return facade() != nullptr; }));
    KeyWindow::settle();
    EXPECT_TRUE(feedRunning());
    // One run on the first facade and one on the new one, both in the shared log.
    EXPECT_EQ(socketRuns(), 2);
    // The interval is a property of each facade, so the new one has to be given the 3 s again.
    EXPECT_DOUBLE_EQ(dynamic_cast<SocketsFacadeImpl*>(facade())->productTimeoutCombiner().interval(), 3.0);
    // Drops what the old facade delivered, so a batch found below must have come through the new
    // one.
    handler->batches.clear();
    EXPECT_TRUE(publishUntilReceived(priceUpdate(200001, 5.5))) << "the new facade brings prices";
}

TEST_F(MiniFutureDetailsDataProviderTest, WatchlistAnswersMoveTheRecordAndTheButtonAndErrorsChangeNothing)
{
    // 200001 starts on the demo subscriber's watchlist.
    signInOnService();
    load();
    ASSERT_TRUE(provider->miniFuture()->isInWatchList);
    const struct {
        const char* name;
        bool add;
        int failure; // 0: the request succeeds
        bool withRecord;
        QStringList events;
    } cases[] = {
        { "a remove", false, 0, true, {} },
        { "a failing add", true, 500, true, { "loading false", "error 500" } },
        { "an add", true, 0, true, {} },
        { "a remove while the page has no record", false, 0, false, {} },
        { "an add while the page has no record", true, 0, false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handler->events.clear();
        clearRequests();
        if (c.withRecord) {
            // The page's record is made from the loaded one and set to the opposite of what the
            // request should bring. For an add it starts as not on the watchlist, so the answer
            // has something to change.
            handler->record.emplace(provider->miniFuture()->domainModel);
            handler->record->isInWatchList = !c.add;
        } else {
            handler->record.reset();
        }
        // The button shows the other state, so that an answer's change shows.
        handler->button->setSelected(!c.add);
        if (c.failure) {
            // Meant for this case's request alone: the case after the failing add posts to the
            // same path and has to succeed.
            fault(c.add ? "POST" : "DELETE", "/api/WatchListItem", c.failure);
        }
        if (c.add) {
            provider->addToWatchlist();
        } else {
            provider->removeFromWatchlist();
        }
        // A failure leaves the starting state: a failing add expects !true, so false, while a
        // successful add expects true and a successful remove false.
        const bool expected = c.failure ? !c.add : c.add;
        // What to wait for depends on the outcome. After a failure the button already has its
        // expected state, so waiting for it would end at once and the events are awaited instead.
        // A success brings no events, so there the button tells when the answer is in.
        ASSERT_TRUE(waitUntil(
            [&] { return c.failure ? handler->events == c.events : handler->button->isSelected() == expected; }));
        KeyWindow::settle();
        EXPECT_EQ(handler->events, c.events);
        EXPECT_EQ(handler->button->isSelected(), expected);
        // Exactly one request with the right method: the provider neither repeats a failed one nor
        // sends another after an answer.
        EXPECT_EQ(
            watchlistRequests(),
            QStringList { (c.add ? QStringLiteral("POST") : QStringLiteral("DELETE")) + QStringLiteral(" 200001") });
        EXPECT_EQ(handler->record.has_value(), c.withRecord) << "an answer makes no record";
        if (handler->record) {
            EXPECT_EQ(handler->record->isInWatchList, expected);
        }
        // The provider's own copy keeps the value from the load, even after a successful remove.
        // The current state is found in the handler's record and button.
        EXPECT_TRUE(provider->miniFuture()->isInWatchList) << "the record as loaded";
    }
}
