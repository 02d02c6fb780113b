// The warrants and mini-futures lists' loading against the local service's record of requests:
// the query of every page by module type and filter, paging to the end, one request at a time,
// the saved filter of a subscriber, and late replies after a new filter. Both interactors follow
// the same rules, so most tables run on both lists through one driver.

#include "ScreenFixture.h"
#include "support/QuietNetwork.h"

#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/Interactor/MiniFuturesInteractor.h"
#include "Controllers/MainWorkflow/MiniFutures/ApplicationLogic/Interactor/MiniFuturesInteractorOutput.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractor.h"
#include "Controllers/MainWorkflow/Warrants/ApplicationLogic/Interactor/WarrantsInteractorOutput.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "support/Waits.h"

#include <QJsonArray>

namespace {

using testwait::waitUntil;

// The value picks the driver in make(), which stores it in list_; the routes, the view key and the
// option word are then read from it.
enum class List { warrants, miniFutures };
// The list's kind, for both lists: all products, one product's (an underlying's), the top
// warrants, or no module type at all.
enum class Scope { all, product, top, unset };

const char* name(List list)
{
    return list == List::warrants ? "warrants" : "mini-futures";
}

// A filter of the tests: the list's first direction ("Call", "Long"), optionally limited to a
// product.
struct TestFilter {
    // Empty leaves the model without a product, which is how a product's list gets the chance to
    // fill in its own.
    std::optional<QString> productId;
};

// One list's interactor as the tests drive it. Its output records what it hears ("page 20",
// "fail 500", "saved Call") and plays the presenter's part for a saved filter: it applies it.
class ListDriver
{
public:
    virtual ~ListDriver() = default;

    // A scope without a value, or one the list has no module type for, leaves the interactor
    // without a module type.
    virtual void configure(std::optional<Scope> scope, std::optional<QString> productId) = 0;
    virtual void load() = 0;
    // No value resets the filter; a TestFilter without a product still carries the list's
    // direction.
    virtual void applyFilter(std::optional<TestFilter> filter) = 0;
    virtual bool isLoadingData() const = 0;
    // Comes back by reference, so it follows the interactor's state. Copy a field before the next
    // load if the old value is still needed.
    virtual const Pagination& pagination() const = 0;
    // The product of the filter in force, if any.
    virtual std::optional<ProductFilterModel> filterProduct() const = 0;

    // Grows in the order of the callbacks and is not cleared, so waits compare its size and tests
    // compare the whole list. A new driver starts with an empty one.
    QStringList events;
};

// Holds what both lists share; a subclass adds the load call, the page callback and a filter with
// its own option. It is the interactor's output itself, and enable_shared_from_this lets it hand
// out a weak reference to itself.
template<typename Interactor, typename Output, typename Record, typename Filter>
class Driver : public ListDriver,
               public Output,
               public std::enable_shared_from_this<Driver<Interactor, Output, Record, Filter>>
{
public:
    using ModuleType = std::decay_t<decltype(*std::declval<Interactor>().moduleType())>;

    // The interactor is not told of its output here: weak_from_this() stays empty until a
    // shared_ptr owns the object, so attach() has to follow construction.
    Driver(std::shared_ptr<Interactor> interactor, std::map<Scope, ModuleType> types, QString option)
        : interactor_(std::move(interactor))
        , types_(std::move(types))
        , option_(std::move(option))
    {
    }

    // Call it once a shared_ptr owns the driver, or the interactor gets an empty reference and no
    // event is recorded. The driver owns the interactor and is passed back weakly, so the two do
    // not keep each other alive.
    void attach() { interactor_->setOutput(this->weak_from_this()); }

    void configure(std::optional<Scope> scope, std::optional<QString> productId) override
    {
        // The count() check keeps at() from throwing for a scope missing from the map. Scope::top
        // on mini-futures, for instance, becomes no module type.
        interactor_->setModuleType(scope && types_.count(*scope) ? std::optional(types_.at(*scope)) : std::nullopt);
        interactor_->setProductId(std::move(productId));
    }
    void applyFilter(std::optional<TestFilter> filter) override
    {
        // A reset goes through as nullopt; an empty model would be a filter in force without any
        // choice.
        if (!filter) {
            interactor_->applyFilter(std::nullopt);
            return;
        }
        Filter model = filterWithOption();
        if (filter->productId) {
            // The title is arbitrary. The test that names a product compares its id with "3001"
            // and leaves the title alone.
            model.productFilterModel = ProductFilterModel { *filter->productId, QStringLiteral("Other") };
        }
        interactor_->applyFilter(model);
    }
    bool isLoadingData() const override { return interactor_->isLoadingData(); }
    const Pagination& pagination() const override { return interactor_->pagination(); }
    std::optional<ProductFilterModel> filterProduct() const override
    {
        // The answer is empty in two cases: no filter is in force, or the one in force names no
        // product.
        const auto& filter = interactor_->filterModel();
        return filter ? filter->productFilterModel : std::nullopt;
    }

    void didFailLoading(const ErrorBuilder& error) override { events.append("fail " + QString::number(error.code())); }
    void didLoadSavedFilter(const Filter& filter) override
    {
        // Tells whether a strike type is set, not which one: any value is written as the list's
        // own option, none as "-".
        events.append(QStringLiteral("saved ") + (filter.strikeType ? option_ : QStringLiteral("-")));
        // Applied inside the callback, so that one load() goes on to the page: the output hears
        // "saved Call" and then "page 20".
        interactor_->applyFilter(filter);
    }

protected:
    // Keeps the number of records and not their content. An empty page is an event too, "page 0",
    // so waits for one more event end on it as well.
    void page(qsizetype count) { events.append(QStringLiteral("page %1").arg(count)); }
    virtual Filter filterWithOption() const = 0;

    std::shared_ptr<Interactor> interactor_;
    std::map<Scope, ModuleType> types_;
    QString option_;
};

class WarrantsDriver
    : public Driver<WarrantsInteractor, WarrantsInteractorOutput, WarrantDomainModel, FilterDomainModel>
{
public:
    // Builds a fresh interactor and content service, so paging, filter and loading flag start anew
    // with the driver. The three scopes map to three module types; Scope::unset is left out of the
    // map on purpose of configure(), which turns it into none.
    explicit WarrantsDriver(ServiceFactory& factory)
        : Driver(std::make_shared<WarrantsInteractor>(factory.makeWarrantsContentService()),
                 { { Scope::all, K::Warrants::ModuleType::allWarrantsList },
                   { Scope::product, K::Warrants::ModuleType::productWarrants },
                   { Scope::top, K::Warrants::ModuleType::topWarrants } },
                 QStringLiteral("Call"))
    {
    }
    void load() override { interactor_->loadWarrants(); }
    void didLoadWarrants(const std::vector<WarrantDomainModel>& warrants) override { page(qsizetype(warrants.size())); }

private:
    FilterDomainModel filterWithOption() const override
    {
        FilterDomainModel filter;
        // Has to agree with the "Call" given to the constructor and returned by option(), as the
        // tests expect that word in the query.
        filter.strikeType = K::StrikeType::call;
        return filter;
    }
};

// Mirrors the warrants driver with two module types, since this list has no entry for the top
// scope.
class MiniFuturesDriver : public Driver<MiniFuturesInteractor, MiniFuturesInteractorOutput, MiniFutureDomainModel,
                                        MiniFuturesFilterDomainModel>
{
public:
    explicit MiniFuturesDriver(ServiceFactory& factory)
        : Driver(std::make_shared<MiniFuturesInteractor>(factory.makeMiniFuturesContentService()),
                 { { Scope::all, K::MiniFutures::ModuleType::allMiniFutures },
                   { Scope::product, K::MiniFutures::ModuleType::underlying } },
                 QStringLiteral("Long"))
    {
    }
    void load() override { interactor_->loadMiniFutures(); }
    void didLoadMiniFutures(const std::vector<MiniFutureDomainModel>& miniFutures) override
    {
        page(qsizetype(miniFutures.size()));
    }

private:
    MiniFuturesFilterDomainModel filterWithOption() const override
    {
        MiniFuturesFilterDomainModel filter;
        // The counterpart of the word "Long" in the events and in filter.contractOption.
        filter.strikeType = MiniFutureDomainModel::StrikeType::long_;
        return filter;
    }
};

// Keeps one driver at a time and remembers which list it belongs to. The route, key and option
// helpers read list_, so make() must have run, or the test must have set list_ itself, before they
// are used.
class ListLoadingTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        // Releases the driver, and its hold on the interactor, while the base fixture is still
        // whole.
        driver.reset();
        ScreenTest::TearDown();
    }

    // Replaces the driver of the case before. The reference returned is good until the next make()
    // or the teardown.
    ListDriver& make(List list, std::optional<Scope> scope = Scope::all, std::optional<QString> productId = {})
    {
        list_ = list;
        ServiceFactory& factory = *assemblyFactory.serviceFactory();
        if (list == List::warrants) {
            // Kept under its full type for a moment, because attach() is not part of ListDriver.
            auto made = std::make_shared<WarrantsDriver>(factory);
            made->attach();
            driver = made;
        } else {
            auto made = std::make_shared<MiniFuturesDriver>(factory);
            made->attach();
            driver = made;
        }
        // Runs before any load or filter, as the module type and the product decide what the first
        // query sends.
        driver->configure(scope, std::move(productId));
        return *driver;
    }

    // The leading slash suits the service's record and the fault, hold and delay calls;
    // serviceRecords() cuts it off for the transport.
    const char* route() const { return list_ == List::warrants ? "/api/Warrants" : "/api/MiniFutures"; }
    const char* savedRoute() const
    {
        return list_ == List::warrants ? "/api/UserWarrantsFilter" : "/api/UserMiniFutureFilter";
    }
    // The query key that marks a filtered list of all products. It is expected as "true" or not at
    // all.
    const char* viewKey() const { return list_ == List::warrants ? "warrantsView" : "miniFuturesView"; }
    QString option() const { return list_ == List::warrants ? QStringLiteral("Call") : QStringLiteral("Long"); }

    // Calls the step and waits until the output heard one more thing.
    void step(const std::function<void()>& call)
    {
        // Taken before the call, so that an event arriving within the call itself counts too. One
        // new event ends the wait, even if the call brings several. A failed ASSERT here leaves
        // this helper but not the test that called it.
        const qsizetype before = driver->events.size();
        call();
        ASSERT_TRUE(waitUntil([&] { return driver->events.size() > before; }))
            << driver->events.join(", ").toStdString();
    }
    void loadAndWait()
    {
        // A failed load ends the wait as well, since "fail 500" is an event like a page; the tests
        // look at the events to tell them apart.
        step([this] { driver->load(); });
    }

    // The list requests so far, each query as key -> first value.
    QList<QMap<QString, QString>> pageQueries() const
    {
        QList<QMap<QString, QString>> result;
        // Takes the GETs on the list's own route, so saved-filter requests are not counted as
        // pages.
        for (const QJsonObject& request : requests(QStringLiteral("GET"), QString::fromLatin1(route()))) {
            QMap<QString, QString> query;
            const QJsonObject values = request.value("query").toObject();
            for (auto it = values.begin(); it != values.end(); ++it) {
                // The record holds a list of values for a key, because a query may repeat one. The
                // first is enough for these checks.
                query.insert(it.key(), it.value().toArray().first().toString());
            }
            result.append(query);
        }
        return result;
    }
    qsizetype savedFilterRequests() const
    {
        // Counts what was sent since the record was last cleared, whatever the reply was.
        return requests(QStringLiteral("GET"), QString::fromLatin1(savedRoute())).size();
    }

    // The subscriber's saved filter of the list for a product (0: the list of all); none clears it.
    void saveFilter(int productId, const std::optional<QJsonObject>& filter)
    {
        // The list's name is read from list_, so a test that saves before make() has to set list_
        // first.
        QJsonObject body { { "email", "subscriber@example.com" },
                           { "list", list_ == List::warrants ? "warrants" : "miniFutures" },
                           { "productId", productId } };
        if (filter) {
            // Leaving the key out is what clears the saved filter; the tests then get "not found"
            // for it.
            body.insert("filter", *filter);
        }
        ASSERT_EQ(service_->control("POST", "/_control/saved-filter", body).status, 200);
    }

    // The service's own records of the list's first page, cut to `count`.
    QJsonArray serviceRecords(int count) const
    {
        // Goes through the transport directly and not through an interactor, so no driver's paging
        // moves.
        const StreamEvent<QJsonValue> reply = awaitEvent(transport_->requestWith(
            QString::fromLatin1(route()).mid(1), HTTPMethod::get, URLEncoding::methodDependent,
            QJsonObject { { "filter.pageNumber", "0" }, { "filter.pageSize", "20" } }, {}, true, false));
        EXPECT_TRUE(reply.value);
        // This helper's own GET must not show up in pageQueries(). Clearing the record also drops
        // whatever was in it before the call.
        EXPECT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        // A missing reply has failed the check above without ending the helper; an empty array
        // then stands in, and the loop below has nothing to cut.
        QJsonArray records = reply.value.value_or(QJsonValue()).toArray();
        while (records.size() > count) {
            records.removeLast();
        }
        return records;
    }

    // Shared ownership is what makes the weak reference of attach() work.
    std::shared_ptr<ListDriver> driver;
    // Set by make(), or by hand in tests that need a route or save a filter before they have a
    // driver.
    List list_ = List::warrants;
};

const List kLists[] = { List::warrants, List::miniFutures };

// Runs one or two pages for each combination of scope and filter and compares whole queries. A
// product configured on the list wins over the one in the filter, and the view flag goes with a
// filtered list of all products alone.
TEST_F(ListLoadingTest, EveryPageAsksForTwentyWithTheModuleTypesProductAndViewFlag)
{
    const QString product = QStringLiteral("2001");
    const struct {
        List list;
        std::optional<Scope> scope;
        bool filtered;
        // Used twice: it gives the list its product before loading and tells which product the
        // query must carry.
        bool sendsProduct;
        bool sendsView;
    } cases[] = {
        { List::warrants, Scope::all, false, false, false },
        { List::warrants, Scope::all, true, false, true },
        { List::warrants, Scope::product, false, true, false },
        { List::warrants, Scope::product, true, true, false },
        { List::warrants, Scope::top, true, false, false },
        { List::warrants, std::nullopt, true, false, false },
        { List::miniFutures, Scope::all, false, false, false },
        { List::miniFutures, Scope::all, true, false, true },
        { List::miniFutures, Scope::product, false, true, false },
        { List::miniFutures, Scope::product, true, true, false },
        { List::miniFutures, std::nullopt, false, false, false },
        { List::miniFutures, std::nullopt, true, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(name(c.list)) + " scope " + std::to_string(c.scope ? int(*c.scope) : -1)
                     + (c.filtered ? " filtered" : ""));
        // The record belongs to the service and outlives a driver, so without this the counts
        // below would include the previous case.
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        ListDriver& list = make(c.list, c.scope, c.sendsProduct ? std::optional(product) : std::nullopt);
        if (c.filtered) {
            // A filter that names another product: a product's list sends its own.
            list.applyFilter(TestFilter { QStringLiteral("3001") });
        }
        // Unfiltered cases come through here too, as nothing has asked them to load yet. Looking
        // at both the record and the loading flag catches a request that has started but has not
        // reached the service.
        if (pageQueries().isEmpty() && !list.isLoadingData()) {
            // The top-warrants and unset warrants lists only keep the filter; the screen loads.
            loadAndWait();
        } else {
            // Applying the filter has already started page 0, and a second load would ask for
            // nothing or for page 1.
            ASSERT_TRUE(waitUntil([&] { return !list.events.isEmpty(); }));
        }
        // A full first page lets the next one follow with the same parameters.
        const bool more = list.pagination().hasMoreNext;
        // The flag was copied before this load because pagination() is a live reference, and the
        // expected number of queries depends on its value after page 0.
        if (more) {
            step([&] { list.load(); });
        }

        const auto queries = pageQueries();
        ASSERT_EQ(queries.size(), more ? 2 : 1);
        // The index is also the page number expected: the first query asks for "0" and the second
        // for "1".
        for (int page = 0; page < queries.size(); ++page) {
            const auto& query = queries[page];
            EXPECT_EQ(query.value("filter.pageNumber"), QString::number(page));
            EXPECT_EQ(query.value("filter.pageSize"), "20");
            // With product 2001 on the list and 3001 in the filter, 2001 is sent; a filtered list
            // without its own product sends 3001.
            EXPECT_EQ(query.value("filter.productId"),
                      c.sendsProduct ? product : (c.filtered ? QStringLiteral("3001") : QString()));
            // value() gives an empty string for a missing key as well, so this line is what tells
            // a key left out from one sent empty.
            EXPECT_EQ(query.contains("filter.productId"), c.sendsProduct || c.filtered);
            EXPECT_EQ(query.value("filter.contractOption"), c.filtered ? option() : QString());
            EXPECT_EQ(query.value(viewKey()), c.sendsView ? "true" : QString());
            EXPECT_EQ(query.contains(viewKey()), c.sendsView);
        }
        // No test step signs in here, so the saved filter must not be asked for.
        EXPECT_EQ(savedFilterRequests(), 0);
    }
}

TEST_F(ListLoadingTest, PagingEndsOnAShortPageAndAnEmptyLastPageStillReachesTheOutput)
{
    // 180 demo warrants and 120 mini-futures: nine and six full pages, then an empty one.
    const struct {
        List list;
        int fullPages;
    } cases[] = { { List::warrants, 9 }, { List::miniFutures, 6 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.list));
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        ListDriver& list = make(c.list);
        // Runs once more than there are full pages. The ninth warrants page still has 20 records
        // and cannot show that it is the last, so a tenth load, of page 9, brings the empty one.
        for (int page = 0; page <= c.fullPages; ++page) {
            loadAndWait();
        }
        QStringList expected(c.fullPages, QStringLiteral("page 20"));
        expected.append(QStringLiteral("page 0"));
        EXPECT_EQ(list.events, expected);
        EXPECT_FALSE(list.pagination().hasMoreNext);
        EXPECT_FALSE(list.isLoadingData());
        // Called without step(), because no event will come and the wait would run out. The
        // loading flag and the unchanged count of requests show that the call did nothing.
        list.load();
        EXPECT_FALSE(list.isLoadingData());
        EXPECT_EQ(pageQueries().size(), c.fullPages + 1);
        EXPECT_EQ(pageQueries().last().value("filter.pageNumber"), QString::number(c.fullPages));
    }

    // A crafted first page of 7 records ends the paging at once; one of 20 leads to page 1.
    for (const List list : kLists) {
        for (const int count : { 7, 20 }) {
            SCOPED_TRACE(std::string(name(list)) + " " + std::to_string(count));
            ListDriver& driven = make(list);
            // The records are fetched while the arguments are evaluated, before the fault is in
            // place, so that fetch gets the real reply. make() comes first because route() reads
            // list_.
            fault("GET", route(), 200, 1, serviceRecords(count));
            loadAndWait();
            EXPECT_EQ(driven.events, QStringList { QStringLiteral("page %1").arg(count) });
            EXPECT_EQ(driven.pagination().hasMoreNext, count == 20);
            // A full page moves the paging to page 1 and start 20. After 7 records both stay at 0,
            // as there is no next page to point to.
            EXPECT_EQ(driven.pagination().page, count == 20 ? 1 : 0);
            EXPECT_EQ(driven.pagination().start, count == 20 ? 20 : 0);
        }
    }
}

TEST_F(ListLoadingTest, TwoLoadsInARowSendOneRequestAndAFailedPageIsAskedAgain)
{
    for (const List list : kLists) {
        SCOPED_TRACE(name(list));
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        ListDriver& driven = make(list);
        // The second load() comes while the first is still waiting for its reply and has to be
        // dropped.
        step([&] {
            driven.load();
            driven.load();
        });
        // A later page proves that no second request of page 0 was on its way.
        loadAndWait();
        QStringList pages;
        for (const auto& query : pageQueries()) {
            pages.append(query.value("filter.pageNumber"));
        }
        // Had the second load been sent, another "0" would stand in this list.
        EXPECT_EQ(pages, (QStringList { "0", "1" }));

        // A failed page leaves the paging where it was: the next load asks for it again.
        fault("GET", route(), 500);
        loadAndWait();
        // If the flag stayed on after the failure, the next load would be dropped like the second
        // one above.
        EXPECT_FALSE(driven.isLoadingData());
        loadAndWait();
        EXPECT_EQ(driven.events, (QStringList { "page 20", "page 20", "fail 500", "page 20" }));
        EXPECT_EQ(pageQueries().last().value("filter.pageNumber"), "2");
        // The pages asked for are 0, 1, 2 and 2: index 2 is the request that failed and the last
        // is its repeat.
        EXPECT_EQ(pageQueries()[2].value("filter.pageNumber"), "2");
    }
}

TEST_F(ListLoadingTest, OnlyTheSubscriberStatusAsksForTheSavedFilter)
{
    for (const List list : kLists) {
        // The empty string stands for no stored status at all; the branch below removes the key
        // and stores nothing.
        for (const char* status : { "NotRegistered", "NotConfirmed", "Unknown", "" }) {
            SCOPED_TRACE(std::string(name(list)) + " " + status);
            ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
            if (*status) {
                UserDefaults::standard().setString(QString::fromLatin1(StoredSettings::kAuthStatusKey),
                                                   QString::fromLatin1(status));
            } else {
                UserDefaults::standard().remove(QString::fromLatin1(StoredSettings::kAuthStatusKey));
            }
            make(list);
            loadAndWait();
            EXPECT_EQ(savedFilterRequests(), 0);
            // The page is asked for directly, so one load gives one page request and nothing ahead
            // of it.
            EXPECT_EQ(pageQueries().size(), 1);
        }
    }
}

TEST_F(ListLoadingTest, ASubscribersSavedFilterRoads)
{
    // One sign-in serves all cases, since what changes between them is the saved filter on the
    // service.
    signInOnService();
    const struct {
        const char* name;
        std::optional<QJsonObject> saved; // the subscriber's saved filter (none: 404)
        std::optional<int> savedStatus;   // a crafted status of the saved-filter reply
        // "@" stands for the list's option: "saved @" is compared as "saved Call" for warrants and
        // "saved Long" for mini-futures.
        QStringList events;               // what the output hears on the first load
    } cases[] = {
        { "a filter", QJsonObject { { "ContractOption", "@" } }, std::nullopt, { "saved @", "page 20" } },
        { "none (only top)", QJsonObject { { "TopOnly", true } }, std::nullopt, { "page 20" } },
        { "not found", std::nullopt, std::nullopt, { "page 20" } },
        { "another error", std::nullopt, 500, { "fail 500" } },
    };
    for (const List list : kLists) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name(list)) + " " + c.name);
            // Set ahead of make(), because option() and saveFilter() already need to know the
            // list.
            list_ = list;
            std::optional<QJsonObject> saved = c.saved;
            if (saved && saved->contains("ContractOption")) {
                saved->insert("ContractOption", option());
            }
            saveFilter(0, saved);
            ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
            ListDriver& driven = make(list);
            if (c.savedStatus) {
                fault("GET", savedRoute(), *c.savedStatus);
            }
            driven.load();
            // Waits for the full number of events, as a saved filter gives two from one load:
            // first the filter, then its page.
            ASSERT_TRUE(waitUntil([&] { return driven.events.size() >= c.events.size(); }));
            QStringList expected = c.events;
            expected.replaceInStrings(QStringLiteral("@"), option());
            EXPECT_EQ(driven.events, expected);
            // Holds for the 404 too: a missing filter is asked for once and then the page is
            // loaded without one, with no failure reported.
            EXPECT_EQ(savedFilterRequests(), 1);
            EXPECT_FALSE(driven.isLoadingData());
            if (c.savedStatus) {
                // Reported, then ready: the next drag asks for the saved filter again.
                EXPECT_TRUE(pageQueries().isEmpty());
                // The crafted status is used up, so this load meets the service's real reply.
                // Nothing is saved in this case, and page 0 follows at once.
                loadAndWait();
                EXPECT_EQ(savedFilterRequests(), 2);
                ASSERT_EQ(pageQueries().size(), 1);
                EXPECT_EQ(pageQueries()[0].value("filter.pageNumber"), "0");
            } else {
                ASSERT_EQ(pageQueries().size(), 1);
                // Two expected events mark the one case with a usable filter. The saved value that
                // has nothing but TopOnly counts as no filter, so its page goes out without option
                // or view flag.
                EXPECT_EQ(pageQueries()[0].value("filter.contractOption"), expected.size() == 2 ? option() : QString());
                EXPECT_EQ(pageQueries()[0].value(viewKey()), expected.size() == 2 ? "true" : QString());
                // Without a filter in force every page asks for the saved filter first.
                loadAndWait();
                // With the filter applied the count stays at 1 on the second page; without one it
                // rises to 2.
                EXPECT_EQ(savedFilterRequests(), expected.size() == 2 ? 1 : 2);
            }
        }
    }
}

TEST_F(ListLoadingTest, AResetThenTheNextPageBringsTheSavedFilterBackFromTheFirstPage)
{
    signInOnService();
    for (const List list : kLists) {
        SCOPED_TRACE(name(list));
        list_ = list;
        saveFilter(0, QJsonObject { { "ContractOption", option() } });
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        ListDriver& driven = make(list);
        driven.load();
        // Both the saved filter and its page must be in before the reset, or the reset would meet
        // a load still under way.
        ASSERT_TRUE(waitUntil([&] { return driven.events.size() >= 2; }));
        step([&] { driven.applyFilter(std::nullopt); });
        EXPECT_EQ(pageQueries().last().value("filter.pageNumber"), "0");
        EXPECT_FALSE(pageQueries().last().contains("filter.contractOption"));
        // The reset itself loads page 0 directly; the one request counted is from the first load.
        EXPECT_EQ(savedFilterRequests(), 1);

        driven.load();
        // Five events are the two of the first load, the page of the reset, and the saved filter
        // and page of this load.
        ASSERT_TRUE(waitUntil([&] { return driven.events.size() >= 5; }));
        EXPECT_EQ(driven.events,
                  (QStringList { "saved " + option(), "page 20", "page 20", "saved " + option(), "page 20" }));
        EXPECT_EQ(savedFilterRequests(), 2);
        const auto queries = pageQueries();
        ASSERT_EQ(queries.size(), 3);
        // After the unfiltered page 0 the next would have been page 1, but the filter brought back
        // starts the paging over. All three queries therefore ask for page 0.
        EXPECT_EQ(queries.last().value("filter.pageNumber"), "0");
        EXPECT_EQ(queries.last().value("filter.contractOption"), option());
    }
}

TEST_F(ListLoadingTest, AFilterWithoutProductOnAProductsListGetsThatProductWithAnEmptyTitle)
{
    for (const List list : kLists) {
        SCOPED_TRACE(name(list));
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        ListDriver& driven = make(list, Scope::product, QStringLiteral("2002"));
        step([&] { driven.applyFilter(TestFilter {}); });
        // Ends the test here if no product was filled in, so the dereference below is not reached
        // with an empty value.
        ASSERT_TRUE(driven.filterProduct());
        EXPECT_EQ(*driven.filterProduct(), (ProductFilterModel { QStringLiteral("2002"), QString() }));
        EXPECT_EQ(pageQueries().last().value("filter.productId"), "2002");

        // A filter that names a product keeps it; the request still sends the list's own.
        step([&] { driven.applyFilter(TestFilter { QStringLiteral("3001") }); });
        // The filter in force and the query differ on purpose: the model keeps 3001 while the
        // request carries the list's 2002.
        EXPECT_EQ(driven.filterProduct()->id, "3001");
        EXPECT_EQ(pageQueries().last().value("filter.productId"), "2002");
    }
}

TEST_F(ListLoadingTest, APageArrivingAfterANewFilterChangesNothing)
{
    for (const List list : kLists) {
        SCOPED_TRACE(name(list));
        list_ = list;
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        ListDriver& driven = make(list);
        // The unfiltered page 0 comes late, after the filtered page 0 of a new filter.
        hold("GET", route(), 1);
        driven.load();
        // The unfiltered request has to reach the service before the filter is applied; otherwise
        // the hold could catch the filtered one.
        ASSERT_TRUE(waitUntil([&] { return pageQueries().size() == 1; }));
        step([&] { driven.applyFilter(TestFilter {}); });
        ASSERT_TRUE(waitUntil([&] { return !driven.events.isEmpty(); }));
        release();
        // The checks below are about something that must not happen, so the late reply needs time
        // to come in and be handled first.
        ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_));
        EXPECT_EQ(driven.events, QStringList { QStringLiteral("page 20") });
        // One page has counted, the filtered one. Counting the late page as well would have moved
        // the paging on.
        EXPECT_EQ(driven.pagination().page, 1);
        EXPECT_FALSE(driven.isLoadingData());

        // The late page comes while the newer request is still under way: that one keeps its
        // loading flag, and only its page reaches the output.
        delay("GET", route(), 1000, 1);
        driven.applyFilter(std::nullopt);
        // Waiting for the record keeps the delays apart: the one of 1000 is taken by this request
        // before the one of 4000 is set for the next.
        ASSERT_TRUE(waitUntil([&] { return pageQueries().size() == 3; }));
        delay("GET", route(), 4000, 1);
        driven.applyFilter(TestFilter {});
        ASSERT_TRUE(waitUntil([&] { return pageQueries().size() == 4; }));
        // Four requests were made and one is left, so the older reply is back. Draining the posted
        // events then lets its handler run before the flag is checked.
        ASSERT_TRUE(waitUntil([&] { return transport_->requestsInFlight() == 1; }));
        testwait::drainPostedEvents();
        EXPECT_TRUE(driven.isLoadingData());
        EXPECT_EQ(driven.events.size(), 1);
        // The new filter put the paging back to page 0, and the older reply must not move it.
        EXPECT_EQ(driven.pagination().page, 0);
        ASSERT_TRUE(waitUntil([&] { return transport_->requestsInFlight() == 0 && driven.events.size() >= 2; }));
        testwait::drainPostedEvents();
        // Of the four requests, two reached the output, both of them filtered pages.
        EXPECT_EQ(driven.events, (QStringList { "page 20", "page 20" }));
        EXPECT_EQ(pageQueries().last().value("filter.contractOption"), option());
        EXPECT_EQ(driven.pagination().page, 1);
        EXPECT_FALSE(driven.isLoadingData());
    }
}

TEST_F(ListLoadingTest, ApplyingAFilterToATopWarrantsOrUnsetWarrantsListOnlyKeepsIt)
{
    // The second value is a scope without content, that is, a list without a module type.
    for (const std::optional<Scope> scope : { std::optional(Scope::top), std::optional<Scope>() }) {
        ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200);
        ListDriver& driven = make(List::warrants, scope);
        driven.applyFilter(TestFilter {});
        // The reset follows without a wait, as neither call starts a request on these lists. The
        // load below is then the first and carries no option, because the filter is gone again.
        driven.applyFilter(std::nullopt);
        EXPECT_FALSE(driven.isLoadingData());
        loadAndWait();
        ASSERT_EQ(pageQueries().size(), 1);
        EXPECT_FALSE(pageQueries()[0].contains("filter.contractOption"));
    }
}

} // namespace
