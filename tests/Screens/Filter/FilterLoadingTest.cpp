// The warrants and mini-futures filters' loading against the local service's record of requests:
// the ranges for the chosen underlying, the searchable underlyings asked once per module, the
// underlying's current price, and the change of underlying. Both interactors follow the same
// rules, so every table runs on both through one driver.

#include "ScreenFixture.h"
#include "support/QuietNetwork.h"

#include "Controllers/MainWorkflow/Filter/ApplicationLogic/Interactor/FilterInteractor.h"
#include "Controllers/MainWorkflow/Filter/ApplicationLogic/Interactor/FilterInteractorOutput.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/Interactor/MiniFuturesFilterInteractor.h"
#include "Controllers/MainWorkflow/MiniFuturesFilter/ApplicationLogic/Interactor/MiniFuturesFilterInteractorOutput.h"
#include "Library/BusinessLogic/Services/Indices/IndicesContentService.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentService.h"
#include "Library/BusinessLogic/Services/Underlying/UnderlyingContentService.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentService.h"
#include "Library/BusinessLogic/Services/Watchlist/WatchlistContentService.h"
#include "support/Waits.h"

#include <QJsonArray>

namespace {

using testwait::waitUntil;

enum class Filter { warrants, miniFutures };

const char* name(Filter filter)
{
    return filter == Filter::warrants ? "warrants" : "mini-futures";
}

// One filter's interactor as the tests drive it. Its output records what it hears:
// "ranges <underlying title or ->", "price 12.5", "fail 904".
class FilterDriver
{
public:
    virtual ~FilterDriver() = default;

    virtual void load() = 0;
    virtual void selectProduct(const std::optional<ProductFilterModel>& product) = 0;
    // A filter with the underlying (or none) and a direction; no value: no filter.
    virtual void setFilter(std::optional<std::optional<ProductFilterModel>> filter) = 0;
    virtual bool hasFilter() const = 0;
    // The filter holds nothing but its underlying (or nothing at all).
    virtual bool filterHoldsOnlyProduct() const = 0;
    virtual std::optional<ProductFilterModel> filterProduct() const = 0;
    // No value means that no product list has been stored yet, which differs from a stored list
    // that is empty.
    virtual const std::optional<std::vector<ProductFilterModel>>& stored() const = 0;
    // Typed as void so that a test can keep either kind of interactor alive after its driver is
    // gone, without knowing which one it holds.
    virtual std::shared_ptr<void> interactor() const = 0;

    QStringList events;
    // The products handed over with the latest ranges; a failure leaves them as they were.
    std::vector<ProductFilterModel> offered;
};

// One template serves both interactors, whose outputs differ only in the types of ranges and
// filter. The driver is at once the test's handle on the interactor and the output that the
// interactor reports to. It owns the interactor, while the interactor gets only a weak pointer
// back, so the two do not keep each other alive.
template<typename Interactor, typename Output, typename Ranges, typename Model>
class Driver : public FilterDriver,
               public Output,
               public std::enable_shared_from_this<Driver<Interactor, Output, Ranges, Model>>
{
public:
    explicit Driver(std::shared_ptr<Interactor> interactor)
        : interactor_(std::move(interactor))
    {
    }
    // Has to be called once a shared_ptr owns the driver: in the constructor weak_from_this()
    // would still be empty and the interactor would have no output to report to.
    void attach() { interactor_->setOutput(this->weak_from_this()); }

    void load() override { interactor_->loadFilterData(); }
    void selectProduct(const std::optional<ProductFilterModel>& product) override
    {
        interactor_->selectProduct(product);
    }
    void setFilter(std::optional<std::optional<ProductFilterModel>> filter) override
    {
        // The outer optional says whether there is a filter, the inner one whether it has an
        // underlying. A product such as kAlpenwerk fills both; an outer value holding an empty
        // inner one gives a filter without underlying.
        if (!filter) {
            interactor_->setFilterModel(std::nullopt);
            return;
        }
        Model model;
        model.productFilterModel = *filter;
        // These two settings are there to be lost: as long as they are set,
        // filterHoldsOnlyProduct() is false, so a test can tell a filter that was reset from one
        // that merely got another underlying.
        model.tradedVolume = 100000;
        model.topOnly = true;
        interactor_->setFilterModel(model);
    }
    bool hasFilter() const override { return interactor_->filterModel().has_value(); }
    bool filterHoldsOnlyProduct() const override
    {
        const auto& filter = interactor_->filterModel();
        if (!filter) {
            return false;
        }
        // Compares with a default model that has the same underlying, so any other field that
        // differs from its default gives false. Having no filter gives false too, so a true result
        // also proves that a filter exists.
        Model only;
        only.productFilterModel = filter->productFilterModel;
        return *filter == only;
    }
    std::optional<ProductFilterModel> filterProduct() const override
    {
        const auto& filter = interactor_->filterModel();
        return filter ? filter->productFilterModel : std::nullopt;
    }
    const std::optional<std::vector<ProductFilterModel>>& stored() const override
    {
        return interactor_->productsFilterModels();
    }
    std::shared_ptr<void> interactor() const override { return interactor_; }

    void rangesLoaded(const Ranges&, const std::vector<ProductFilterModel>& products) override
    {
        // The title is read from the interactor's filter at the moment of the report, not from the
        // ranges. The event therefore shows whether the filter had already taken its new title
        // when the output was told. An underlying with an empty title gives "ranges " and not
        // "ranges -".
        const auto product = filterProduct();
        events.append(QStringLiteral("ranges ") + (product ? product->title : QStringLiteral("-")));
        offered = products;
    }
    void currentPriceLoaded(double price) override { events.append(QStringLiteral("price %1").arg(price)); }
    void loadingFailed(const ErrorBuilder& error) override { events.append("fail " + QString::number(error.code())); }

private:
    std::shared_ptr<Interactor> interactor_;
};

using WarrantsDriver = Driver<FilterInteractor, FilterInteractorOutput, FilterRangesDomainModel, FilterDomainModel>;
using MiniFuturesDriver = Driver<MiniFuturesFilterInteractor, MiniFuturesFilterInteractorOutput,
                                 MiniFuturesFilterRangesDomainModel, MiniFuturesFilterDomainModel>;

const Filter kFilters[] = { Filter::warrants, Filter::miniFutures };

class FilterLoadingTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The product list is the subscribers'.
        signInOnService();
    }
    void TearDown() override
    {
        // The driver, and with it its hold on the interactor, goes while the fixture that supplied
        // the services is still set up.
        driver.reset();
        ScreenTest::TearDown();
    }

    // Replaces the driver, so every call starts with no events, no filter set by an earlier case
    // and no stored product list. The reference returned is good until the next call or a reset of
    // the driver. The routes, the flag's key and the error code below follow the filter chosen
    // here, so call this before using them, for example before setting a fault on rangesRoute().
    FilterDriver& make(Filter filter)
    {
        filter_ = filter;
        ServiceFactory& factory = *assemblyFactory.serviceFactory();
        if (filter == Filter::warrants) {
            // Kept in its concrete type first, because attach() is not part of FilterDriver.
            auto made = std::make_shared<WarrantsDriver>(std::make_shared<FilterInteractor>(
                factory.makeWarrantsContentService(), factory.makeUnderlyingContentService(),
                factory.makeIndicesContentService(), factory.makeWatchlistContentService()));
            made->attach();
            driver = made;
        } else {
            auto made = std::make_shared<MiniFuturesDriver>(std::make_shared<MiniFuturesFilterInteractor>(
                factory.makeMiniFuturesContentService(), factory.makeUnderlyingContentService(),
                factory.makeWatchlistContentService()));
            made->attach();
            driver = made;
        }
        return *driver;
    }

    const char* rangesRoute() const
    {
        return filter_ == Filter::warrants ? "/api/ExtremeWarrantsFilterValues" : "/api/ExtremeMiniFutureFilterValues";
    }
    const char* existsKey() const { return filter_ == Filter::warrants ? "WarrantsExist" : "MiniFutureExist"; }
    int noneExistCode() const { return filter_ == Filter::warrants ? 904 : 905; }

    // Calls the step and waits until the output heard `count` more things.
    void step(const std::function<void()>& call, int count = 1)
    {
        // Counted before the call, so that something reported during the call itself is not
        // missed. With one event heard and a count of 2, the wait ends at three or more.
        const qsizetype before = driver->events.size();
        call();
        ASSERT_TRUE(waitUntil([&] { return driver->events.size() >= before + count; }))
            << driver->events.join(", ").toStdString();
    }

    // The "productId" of every ranges request so far.
    QStringList rangesProductIds() const
    {
        QStringList ids;
        for (const QJsonObject& request : requests(QStringLiteral("GET"), QString::fromLatin1(rangesRoute()))) {
            const QJsonObject query = request.value("query").toObject();
            ids.append(query.contains("productId") ? query.value("productId").toArray().first().toString()
                                                   : QStringLiteral("<none>"));
        }
        return ids;
    }
    qsizetype productListRequests() const
    {
        return requests(QStringLiteral("GET"), QStringLiteral("/api/ProductsList")).size();
    }
    qsizetype underlyingRequests(const QString& id) const
    {
        return requests(QStringLiteral("GET"), QStringLiteral("/api/Underlying/%1/").arg(id)).size();
    }
    // Makes the counts of requests start from zero again, as the service's record otherwise runs
    // on from one case of a test to the next.
    void clearRequests() { ASSERT_EQ(service_->control("DELETE", "/_control/requests").status, 200); }

    // The service's own record of an underlying, without the fields named.
    QJsonObject underlyingRecord(const QString& id, const QStringList& without) const
    {
        // Goes through the transport directly, so the service records this request as well: clear
        // the record before counting requests for the same underlying. A failed reply fails the
        // test and gives an empty object.
        const StreamEvent<QJsonValue> reply = awaitEvent(
            transport_->requestWith(QStringLiteral("api/Underlying/%1/").arg(id), HTTPMethod::get,
                                    URLEncoding::methodDependent, QJsonObject {}, {}, true, false));
        EXPECT_TRUE(reply.value);
        QJsonObject record = reply.value.value_or(QJsonValue()).toObject();
        for (const QString& key : without) {
            record.remove(key);
        }
        return record;
    }

    // Waits until every request made so far has had its reply read and handled.
    void settle() { ASSERT_TRUE(testwait::waitForQuietNetwork(*transport_)); }

    // The test's only lasting owner of the driver; resetting it is how a test closes the screen.
    std::shared_ptr<FilterDriver> driver;
    Filter filter_ = Filter::warrants;
};

// The title is deliberately not one the service would give, so a title seen later must have come
// from the ranges reply.
const ProductFilterModel kAlpenwerk { QStringLiteral("2001"), QStringLiteral("typed text") };

TEST_F(FilterLoadingTest, TheProductListIsAskedOnceWithTheFirstRangesAndAgainOnlyAfterAFailure)
{
    const struct {
        const char* name;
        const char* failingRoute; // a 500 on this route in the first load
    } cases[] = { { "both succeed", nullptr },
                  { "ranges fail", "ranges" },
                  { "product list fails", "/api/ProductsList" } };
    for (const Filter filter : kFilters) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name(filter)) + ", " + c.name);
            clearRequests();
            FilterDriver& driven = make(filter);
            if (c.failingRoute) {
                // "ranges" stands for a route that depends on the filter and is known only after
                // make(). The fault has to be spent by the first load, because the second one is
                // expected to succeed.
                fault("GET", std::string(c.failingRoute) == "ranges" ? rangesRoute() : c.failingRoute, 500);
            }
            step([&] { driven.load(); });
            // A failure is reported at once, while the other request may still be on its way.
            settle();
            // A first load without an underlying sends an empty product and asks for the list.
            EXPECT_EQ(rangesProductIds(), QStringList { QString() });
            // The list is requested even when the ranges fail, so the two requests do not wait for
            // each other's success.
            EXPECT_EQ(productListRequests(), 1);
            // The whole list of events is compared: when one request fails, the success of the
            // other is not reported, and there is one failure, not two.
            EXPECT_EQ(driven.events, QStringList { c.failingRoute ? "fail 500" : "ranges -" });
            // The list is stored only when both requests succeed. If the ranges fail, a list that
            // arrived properly is not kept either, which is why the next load has to ask again.
            EXPECT_EQ(driven.stored().has_value(), !c.failingRoute);

            // The next load asks for the list only when none is stored.
            step([&] { driven.load(); });
            settle();
            EXPECT_EQ(rangesProductIds().size(), 2);
            // After a failure that makes one request in each load, so 2; after a success the
            // stored list serves the second load and the count stays at 1.
            EXPECT_EQ(productListRequests(), c.failingRoute ? 2 : 1);
            EXPECT_EQ(driven.events.last(), "ranges -");
            EXPECT_TRUE(driven.stored().has_value());
            // Loading without an underlying must not leave an empty filter behind.
            EXPECT_FALSE(driven.hasFilter());
        }
    }
}

TEST_F(FilterLoadingTest, TheOfferedListIsTheUnderlyingsThenTheIndicesInTheServicesOrder)
{
    // Without a title the key is left out altogether, rather than sent as null or as an empty
    // string.
    auto item = [](int id, std::optional<const char*> title) {
        QJsonObject object { { "Id", id } };
        if (title) {
            object.insert("Title", *title);
        }
        return object;
    };
    QJsonObject list;
    for (const char* section :
         { "Warrants", "MiniFutures", "Etfs", "MutualFunds", "CurrencyPairs", "PreciousMetals", "Cryptos" }) {
        // Each section that should be ignored has an entry, so letting any one of them through
        // makes the offered list too long.
        list.insert(section, QJsonArray { item(9000, "not offered") });
    }
    // Neither the ids 42, 7, 3 nor the titles are sorted, so sorting by either would show.
    // QJsonObject keeps its keys in alphabetical order, which puts "Indexes" ahead of
    // "Underlyings" in the body; the underlyings coming first is thus not an effect of the order
    // in which the sections arrive.
    list.insert("Underlyings", QJsonArray { item(42, "Zeta"), item(7, std::nullopt), item(3, "Alpha") });
    list.insert("Indexes", QJsonArray { item(1, "QX SMI"), item(-5, "Below") });
    const std::vector<ProductFilterModel> expected {
        { "42", "Zeta" }, { "7", "" }, { "3", "Alpha" }, { "1", "QX SMI" }, { "-5", "Below" },
    };
    for (const Filter filter : kFilters) {
        SCOPED_TRACE(name(filter));
        FilterDriver& driven = make(filter);
        // With status 200 the fault is simply a crafted reply, used here to replace the service's
        // own product list once.
        fault("GET", "/api/ProductsList", 200, 1, list);
        step([&] { driven.load(); });
        EXPECT_EQ(driven.offered, expected);
        ASSERT_TRUE(driven.stored());
        EXPECT_EQ(*driven.stored(), expected);
    }
}

TEST_F(FilterLoadingTest, RangesThatReportNoProductsFailWithTheFiltersCodeAndAbsentCountsAsExisting)
{
    const struct {
        const char* name;
        // No value leaves the flag out of the reply.
        std::optional<bool> exists;
        bool forProduct;
    } cases[] = {
        { "none for all", false, false },
        { "none for the underlying", false, true },
        { "some", true, true },
        { "flag absent", std::nullopt, false },
    };
    for (const Filter filter : kFilters) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name(filter)) + ", " + c.name);
            FilterDriver& driven = make(filter);
            if (c.forProduct) {
                driven.setFilter(kAlpenwerk);
            }
            QJsonObject ranges { { "StrikePriceMin", 10 }, { "StrikePriceMax", 200 }, { "ProductTitle", "Alpenwerk" } };
            if (c.exists) {
                ranges.insert(existsKey(), *c.exists);
            }
            fault("GET", rangesRoute(), 200, 1, ranges);
            step([&] { driven.load(); });
            // Comparing the optional with false is true only for a flag that is present and false.
            // An absent flag compares unequal and goes to the other branch, where the ranges must
            // load; testing !c.exists would put it on the wrong side.
            if (c.exists == false) {
                EXPECT_EQ(driven.events, QStringList { QStringLiteral("fail %1").arg(noneExistCode()) });
            } else {
                // Only the first event is checked, since with an underlying chosen its price may
                // already have followed.
                EXPECT_EQ(driven.events.first(), c.forProduct ? "ranges Alpenwerk" : "ranges -");
            }
            // The list arrived with the ranges: it is kept either way.
            EXPECT_TRUE(driven.stored().has_value());
        }
    }
}

TEST_F(FilterLoadingTest, AChosenUnderlyingTakesTheRangesTitleThenItsPriceIsAskedAndReported)
{
    // Fetched once, before the cases, and used as the body of the reply without a price:
    // everything but "LastTraded" is as the service sends it, so the missing price is the one
    // difference.
    const QJsonObject withoutPrice = underlyingRecord(QStringLiteral("2001"), { "LastTraded" });
    ASSERT_FALSE(withoutPrice.isEmpty());
    const struct {
        const char* name;
        std::optional<const char*> rangesTitle;
        std::optional<int> underlyingStatus; // a crafted reply of the underlying: status
        QJsonValue underlyingBody;
        // Only the start of the event is compared, as the price itself is the service's own.
        QString second; // what follows the ranges ("" nothing)
    } cases[] = {
        { "titled, priced", "Alpenwerk AG", std::nullopt, {}, "price" },
        { "untitled", std::nullopt, std::nullopt, {}, "price" },
        { "no last traded", "Alpenwerk AG", 200, withoutPrice, "" },
        { "underlying fails", "Alpenwerk AG", 500, {}, "fail 500" },
    };
    for (const Filter filter : kFilters) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name(filter)) + ", " + c.name);
            clearRequests();
            FilterDriver& driven = make(filter);
            driven.setFilter(kAlpenwerk);
            QJsonObject ranges { { "StrikePriceMin", 10 }, { "StrikePriceMax", 200 } };
            if (c.rangesTitle) {
                ranges.insert("ProductTitle", *c.rangesTitle);
            }
            fault("GET", rangesRoute(), 200, 1, ranges);
            if (c.underlyingStatus) {
                fault("GET", "/api/Underlying/2001/", *c.underlyingStatus, 1, c.underlyingBody);
            }
            // Waits for the ranges alone where nothing should follow them, otherwise for the
            // ranges and the price or failure after them.
            step([&] { driven.load(); }, c.second.isEmpty() ? 1 : 2);
            EXPECT_EQ(rangesProductIds(), QStringList { "2001" });
            // A reply without a title must empty the title in the filter: the filter ends as 2001
            // with "", and "typed text" does not survive.
            const QString title = c.rangesTitle ? QString::fromUtf8(*c.rangesTitle) : QString();
            EXPECT_EQ(driven.events.first(), "ranges " + title);
            EXPECT_EQ(driven.filterProduct(), (ProductFilterModel { "2001", title }));
            // The ranges may be reported before this request reaches the service, so it is waited
            // for. Only then can settling show that its reply, which has no price, led to no
            // second event.
            ASSERT_TRUE(waitUntil([&] { return underlyingRequests("2001") == 1; }));
            if (c.second.isEmpty()) {
                settle();
                EXPECT_EQ(driven.events.size(), 1) << driven.events.join(", ").toStdString();
            } else {
                EXPECT_TRUE(driven.events.at(1).startsWith(c.second)) << driven.events.join(", ").toStdString();
            }
        }
    }
}

TEST_F(FilterLoadingTest, SelectingAnUnderlyingKeepsOnlyItAndNoneEmptiesAFilterThatHadOne)
{
    using Start = std::optional<std::optional<ProductFilterModel>>; // no filter, or one with or without an underlying
    const ProductFilterModel other { QStringLiteral("2002"), QStringLiteral("Other") };
    const struct {
        const char* name;
        Start start;
        std::optional<ProductFilterModel> selected;
        bool reloads;
        QString productId; // of the reload
    } cases[] = {
        { "another underlying", Start(kAlpenwerk), other, true, "2002" },
        { "the same underlying", Start(kAlpenwerk), kAlpenwerk, true, "2001" },
        { "an underlying without a filter", Start(), other, true, "2002" },
        { "none after an underlying", Start(kAlpenwerk), std::nullopt, true, "" },
        { "none with a filter without underlying",
          Start(std::optional<ProductFilterModel>()),
          std::nullopt,
          false,
          {} },
        { "none without a filter", Start(), std::nullopt, false, {} },
    };
    for (const Filter filter : kFilters) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name(filter)) + ", " + c.name);
            FilterDriver& driven = make(filter);
            // This load reports one event and stores the list, which is what the counts below rely
            // on: one event in all where nothing reloads, and no further request for the list in
            // any case.
            step([&] { driven.load(); }); // the list is stored
            clearRequests();
            driven.setFilter(c.start);
            const bool hadFilter = driven.hasFilter();
            if (c.reloads) {
                step([&] { driven.selectProduct(c.selected); });
                EXPECT_EQ(rangesProductIds(), QStringList { c.productId });
                // The traded volume and the top-only setting that setFilter() put in must be gone,
                // even when the same underlying is chosen again. After choosing none, the filter
                // still exists but is empty, and the reload sends an empty product.
                EXPECT_TRUE(driven.filterHoldsOnlyProduct());
                EXPECT_EQ(driven.filterProduct().has_value(), c.selected.has_value());
                if (c.selected) {
                    // Only the id is compared, because the title is replaced by the one in the
                    // ranges reply.
                    EXPECT_EQ(driven.filterProduct()->id, c.selected->id);
                }
            } else {
                // No event is expected here, so there is none for step() to wait for; a quiet
                // network stands in for it. The filter must neither vanish nor appear: one without
                // an underlying stays, and a missing one is not created.
                driven.selectProduct(c.selected);
                settle();
                EXPECT_TRUE(rangesProductIds().isEmpty());
                EXPECT_EQ(driven.hasFilter(), hadFilter);
                EXPECT_EQ(driven.events.size(), 1);
            }
            EXPECT_EQ(productListRequests(), 0);
        }
    }
}

TEST_F(FilterLoadingTest, ALateReplyReachesNoOutputThatIsGone)
{
    for (const Filter filter : kFilters) {
        SCOPED_TRACE(name(filter));
        clearRequests();
        make(filter).setFilter(kAlpenwerk);
        driver->load();
        // The interactor lives on; its output, the screen, is closed.
        const std::shared_ptr<void> interactor = driver->interactor();
        const std::weak_ptr<FilterDriver> gone = driver;
        // Nothing waits between the load and this reset, so the replies arrive when the output is
        // already gone. The check that follows proves that the interactor does not own its output;
        // if it did, the case would test nothing.
        driver.reset();
        ASSERT_TRUE(gone.expired());
        // Shows that the load really reached the service. Settling then lets the replies be
        // handled with no output left, and the test passes by getting through that without a
        // crash.
        ASSERT_TRUE(waitUntil([&] { return productListRequests() == 1; }));
        settle();
    }
}

} // namespace
