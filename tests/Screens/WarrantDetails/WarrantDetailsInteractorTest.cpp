// The warrant details page's interactor against the local service and its feed (no random moves:
// a test publishes the frames it needs), with a recording output and the statistics store of the
// test's own data folder.

#include "DetailsPage/DetailsInteractorFixture.h"
#include "StockDetails/FeedPublishing.h"

#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/Interactor/WarrantDetailsInteractor.h"
#include "Controllers/MainWorkflow/WarrantDetails/ApplicationLogic/Interactor/WarrantDetailsInteractorOutput.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsFacadeImpl.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsManager.h"
#include "Library/BusinessLogic/Services/SocketsFacade/SocketsSubscriber.h"
#include "Library/BusinessLogic/Services/Statistics/AppActivityService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "Platform/Widgets/Application.h"
#include "support/Waits.h"

#include <QTemporaryDir>

namespace {

using K::Stats::EventType;
using K::Stats::SourceType;
using testwait::waitUntil;

// Everything the interactor tells its presenter, as lines ("warrant 100001", "fail 500", ...).
class RecordingOutput : public RecordingDetailsOutput<WarrantDetailsInteractorOutput>
{
public:
    void didLoadWarrant(const WarrantDomainModel& warrant) override { events.append("warrant " + warrant.id); }
    void didLoadNoWarrant() override { events.append(QStringLiteral("none")); }
    void didChangeWatchlistState(bool isInWatchList) override
    {
        events.append(isInWatchList ? QStringLiteral("watchlist true") : QStringLiteral("watchlist false"));
    }
};

// The application's warrants, except that a warrant's load finds none: the transport turns every
// body into a list or an object, so the service itself cannot answer with no warrant.
class FindingNoWarrant : public WarrantsContentService
{
public:
    // Takes ownership of the real service, to which the other loads are passed on unchanged.
    explicit FindingNoWarrant(std::unique_ptr<WarrantsContentService> real)
        : real_(std::move(real))
    {
    }
    Single<std::vector<WarrantDomainModel>> loadWarrants(const QJsonObject& parameters) override
    {
        return real_->loadWarrants(parameters);
    }
    // Completes as a success that carries no value, which is a different outcome from an error:
    // the output hears "none" and not "fail". No request is sent, whatever the identifier.
    Single<std::optional<WarrantDomainModel>> loadWarrant(const QString&) override
    {
        return Single<std::optional<WarrantDomainModel>>::just(std::nullopt);
    }
    Single<FilterRangesDomainModel> loadFilterRanges(const std::optional<QString>& productId) override
    {
        return real_->loadFilterRanges(productId);
    }
    Single<std::optional<FilterDomainModel>> loadUserFilter(const std::optional<QString>& productId) override
    {
        return real_->loadUserFilter(productId);
    }
    Single<std::vector<WarrantDomainModel>> loadMostActiveWarrants() override
    {
        return real_->loadMostActiveWarrants();
    }

private:
    std::unique_ptr<WarrantsContentService> real_;
};

// Each test gets its interactor from build(), or from load() when it needs a finished load. Both
// may be called repeatedly within one test: the interactor is replaced, while the output's events,
// the request log and the stored statistics carry over unless the test clears them.
class WarrantDetailsInteractorTest : public DetailsInteractorTest<WarrantDetailsInteractor, RecordingOutput>
{
protected:
    // An interactor over the application's services, as the page's builder makes it: the source
    // type (when not the default), then the identifier.
    void build(const QString& id, SourceType source = SourceType::nonSpecified,
               std::unique_ptr<WarrantsContentService> warrants = nullptr)
    {
        ServiceFactory* factory = assemblyFactory.serviceFactory();
        interactor = std::make_shared<WarrantDetailsInteractor>(
            warrants ? std::move(warrants) : factory->makeWarrantsContentService(),
            factory->makeWatchlistContentService(), recordingFacades(), std::make_unique<AppActivityService>(),
            statistics.get());
        // The output is attached before anything else happens, so no event can be missed.
        interactor->setOutput(output);
        interactor->observeAppActivity();
        if (source != SourceType::nonSpecified) {
            interactor->setSourceType(source);
        }
        // Comes last because setting the identifier is what records the opened event, and that
        // event carries the source type known at this moment. Set afterwards, the source would be
        // missing from it.
        interactor->setWarrantId(id);
    }

    // Builds and loads; returns once the output heard of the load.
    void load(const QString& id = QStringLiteral("100001"), std::unique_ptr<WarrantsContentService> warrants = nullptr)
    {
        build(id, SourceType::nonSpecified, std::move(warrants));
        interactor->loadWarrant();
        // Any event ends the wait, a failure as well as a warrant, so callers check which one
        // came. The events must be empty beforehand, or an old one ends the wait at once. A
        // timeout leaves only this function; the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
    }

    // One line for each watchlist request, made of the method and the first id in its query, such
    // as "POST 100005".
    QStringList watchlistRequests() const
    {
        QStringList found;
        for (const QJsonObject& request : requests({}, QStringLiteral("/api/WatchListItem"))) {
            found.append(request.value("method").toString() + " "
                         + request.value("query").toObject().value("id").toArray().first().toString());
        }
        return found;
    }

    // A subscription takes a moment to reach the publisher: publishes the update until a batch
    // with its price arrived.
    bool publishUntilReceived(const ProductUpdateModel& update)
    {
        // Looks through all batches recorded so far, not just new ones. A price that already
        // arrived therefore counts as received before anything is published, so each call in a
        // test needs a price of its own.
        const auto received = [&] {
            for (const auto& batch : output->batches) {
                for (const ProductUpdateModel& u : batch) {
                    if (u.lastTraded == update.lastTraded) {
                        return true;
                    }
                }
            }
            return false;
        };
        return waitUntil([&] {
            if (received()) {
                return true;
            }
            // A failed publication is noted with EXPECT because ASSERT cannot be used in a lambda
            // that returns a value. After each publication the batch gets 300 ms to arrive; then
            // the outer wait publishes again, so the same update may reach the output more than
            // once.
            EXPECT_EQ(publishUpdate(*service_, update), 200);
            return QTest::qWaitFor(received, 300);
        });
    }
};

} // namespace

TEST_F(WarrantDetailsInteractorTest, TheIdentifierRecordsOneOpenedEventWithTheSourceSetBeforeIt)
{
    const struct {
        const char* road;
        SourceType source;
        const char* id;
    } cases[] = {
        { "a notification", SourceType::pushNotification, "100002" },
        { "a list", SourceType::nonSpecified, "100003" },
    };
    // Grows with each case, since the statistics store outlives the interactor: after the second
    // case both opened events are expected.
    QStringList expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        build(QString::fromLatin1(c.id), c.source);
        expected.append(event(c.id, EventType::opened, c.source));
        // The stored events are compared in sorted order, so the expected list is sorted again
        // after each addition.
        expected.sort();
        EXPECT_EQ(storedProductEvents(), expected) << "stored at once, before any load";
    }
    EXPECT_TRUE(requests().isEmpty()) << "nothing is asked before loadWarrant()";
}

TEST_F(WarrantDetailsInteractorTest, TheFeedSubscribesOnlyOnceTheWarrantIsThereAndOnlyOnce)
{
    build(QStringLiteral("100001"));
    // Called too early on purpose: without a loaded warrant there is no topic to subscribe to, and
    // the call has to pass without effect.
    interactor->startUpdates();
    EXPECT_EQ(socketRuns(), 0) << "no warrant yet";
    interactor->loadWarrant();
    ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
    EXPECT_EQ(output->events, QStringList { "warrant 100001" });
    EXPECT_EQ(requests("GET").size(), 1);
    EXPECT_EQ(requests("GET").first().value("path").toString(), QStringLiteral("/api/Warrant/100001"));
    ASSERT_TRUE(interactor->warrant().has_value());
    EXPECT_TRUE(feedRunning()) << "the load starts the prices";
    // The topic is the letter p followed by the warrant's identifier.
    EXPECT_EQ(socketLog, QStringList { "run p100001" }) << "the warrant's one topic";
    auto* impl = dynamic_cast<SocketsFacadeImpl*>(facade());
    // The intervals can be read only from the concrete facade, so the cast is asserted before the
    // pointer is used.
    ASSERT_NE(impl, nullptr);
    EXPECT_DOUBLE_EQ(impl->productTimeoutCombiner().interval(), 1.0);
    EXPECT_DOUBLE_EQ(impl->candlestickTimeoutCombiner().interval(), 1.0);
    interactor->startUpdates();
    EXPECT_EQ(socketRuns(), 1) << "a second start while running subscribes nothing";

    // Stopped (the page left), a start subscribes again on the same facade.
    const SocketsFacade* before = facade();
    interactor->stopUpdates();
    EXPECT_FALSE(feedRunning());
    interactor->startUpdates();
    EXPECT_EQ(facade(), before);
    EXPECT_EQ(socketRuns(), 2);

    // Every update of a batch reaches the output, and the record keeps its prices.
    const double loadedBid = interactor->warrant()->priceBid;
    ASSERT_TRUE(publishUntilReceived(priceUpdate(100001, 7.5)));
    EXPECT_EQ(interactor->warrant()->priceBid, loadedBid);
    EXPECT_TRUE(output->events.filter(QStringLiteral("candles")).isEmpty());
}

// A "null" body reaches the mapper as the empty list the transport makes of it, which is no
// warrant record: a mapping failure shown as such, not an empty page.
TEST_F(WarrantDetailsInteractorTest, ALoadThatFailsOrFindsNothingStoresNothingAndStartsNothing)
{
    const struct {
        const char* name;
        int status; // 0: the service is not asked
        QJsonValue body;
        QStringList events;
    } cases[] = {
        { "a server error", 500, QJsonValue(), { "fail 500" } },
        { "a null body", 200, QJsonValue(QStringLiteral("null")), { "fail 901" } },
        { "no warrant found", 0, QJsonValue(), { "none" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one output and one set of logs. A leftover event would end the wait in
        // load() early, and old requests or runs would spoil the counts below.
        output->events.clear();
        socketLog.clear();
        clearRequests();
        // With a status the real service is asked and the fault answers, so one GET is expected.
        // With 0 the substitute service answers instead and no GET is expected.
        if (c.status) {
            fault("GET", "/api/Warrant/100001", c.status, 1, c.body);
            load();
        } else {
            load(QStringLiteral("100001"),
                 std::make_unique<FindingNoWarrant>(assemblyFactory.serviceFactory()->makeWarrantsContentService()));
        }
        EXPECT_EQ(output->events, c.events);
        EXPECT_EQ(requests("GET").size(), c.status ? 1 : 0);
        EXPECT_FALSE(interactor->warrant().has_value());
        // An explicit start after the load must not subscribe either, because there is still no
        // warrant to take a topic from.
        interactor->startUpdates();
        EXPECT_EQ(socketRuns(), 0);
    }
}

TEST_F(WarrantDetailsInteractorTest, AddThenRemoveRecordsBothEventsAndFailuresChangeNothing)
{
    // 100005 is on no demo watchlist.
    load(QStringLiteral("100005"));
    // The table depends on this start: with the flag already true, the first row could not show
    // that a failed add leaves it false.
    ASSERT_EQ(interactor->warrant()->isInWatchList, false);
    const QString opened = event("100005", EventType::opened, SourceType::nonSpecified);
    const QString added = event("100005", EventType::addedToWatchList, SourceType::nonSpecified);
    const QString removed = event("100005", EventType::removedFromWatchList, SourceType::nonSpecified);
    // The rows run in order on one interactor, and each begins with what the row before left
    // behind. The flag goes false, true, true, false, and the stored events go from one to two,
    // stay at two, then reach three, so reordering the rows breaks their expectations.
    const struct {
        const char* name;
        bool add;
        int failure; // 0: the request succeeds
        const char* method;
        bool flag;
        QString event;
        QStringList stored;
    } cases[] = {
        { "a failing add", true, 500, "POST", false, "fail 500", { opened } },
        { "an add", true, 0, "POST", true, "watchlist true", { added, opened } },
        { "a failing remove", false, 404, "DELETE", true, "fail 404", { added, opened } },
        { "a remove", false, 0, "DELETE", false, "watchlist false", { added, opened, removed } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        output->events.clear();
        clearRequests();
        if (c.failure) {
            // The fault has to be used up within its own row, because the next row sends the same
            // method and expects it to succeed.
            fault(c.method, "/api/WatchListItem", c.failure);
        }
        if (c.add) {
            interactor->addToWatchlist(QStringLiteral("100005"));
        } else {
            interactor->removeFromWatchlist(QStringLiteral("100005"));
        }
        ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
        EXPECT_EQ(output->events, QStringList { c.event });
        EXPECT_EQ(interactor->warrant()->isInWatchList, c.flag);
        // Exactly one request is expected for failing rows too, so a failure is reported without a
        // second try.
        EXPECT_EQ(watchlistRequests(), QStringList { QLatin1String(c.method) + QStringLiteral(" 100005") });
        // Copied because the table is const, then sorted to match the order in which the stored
        // events are compared.
        QStringList stored = c.stored;
        stored.sort();
        EXPECT_EQ(storedProductEvents(), stored);
    }
}

TEST_F(WarrantDetailsInteractorTest, ASavedAlertMarksTheWarrantWithoutARequest)
{
    load(QStringLiteral("100005"));
    // Drops the load's own GET, so the check for no requests covers markInWatchList() alone.
    clearRequests();
    interactor->markInWatchList();
    EXPECT_EQ(interactor->warrant()->isInWatchList, true);
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(WarrantDetailsInteractorTest, ForegroundUnderAnotherScreenWaitsForThePageToShowAgain)
{
    load();
    // The price depends on the number of runs at the time of the call, 11 after one and 12 after
    // two. A batch received before the restart thus cannot pass for one that arrived after it.
    expectTheForegroundRestartsOnlyOnTop([&] { return publishUntilReceived(priceUpdate(100001, 10 + socketRuns())); });
}
