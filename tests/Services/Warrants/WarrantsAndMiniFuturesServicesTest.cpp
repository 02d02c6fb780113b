// The warrant and mini-future services against the local service.
#include "Services/Common/ContentServiceTest.h"
#include "Services/Common/RawRequestServer.h"

#include "Library/BusinessLogic/Network/Session/SessionTokenRenewal.h"
#include "Library/BusinessLogic/Services/MiniFutures/MiniFuturesContentServiceImpl.h"
#include "Library/BusinessLogic/Services/Warrants/WarrantsContentServiceImpl.h"
#include "support/Waits.h"

#include <optional>

namespace {

// Signed-in fixture for both services. Tests either compare the recorded request with an expected
// text or queue a reply with answerNext and look at how the service decodes it.
class WarrantsAndMiniFuturesServicesTest : public SubscriberServiceTest
{
protected:
    // A product's warrant list with a filter applied, as the list composes it.
    static QJsonObject productListQuery()
    {
        // The array becomes a repeated key, filter.categories[]=1 and filter.categories[]=3, while
        // the text values become one pair each.
        return QJsonObject {
            { "filter.productId", "2001" },    { "filter.contractOption", "Call" },
            { "filter.strikePriceMin", "10" }, { "filter.categories", QJsonArray { 1, 3 } },
            { "filter.pageNumber", "0" },      { "filter.pageSize", "20" },
        };
    }

public:
    // Public because the table rows reach the services through a reference to this class. A TEST_F
    // body belongs to a derived class, and C++ does not let it use protected non-static members
    // through a base reference.
    WarrantsContentServiceImpl warrants { std::make_shared<WarrantsTransportService>(), mapper() };
    MiniFuturesContentServiceImpl miniFutures { std::make_shared<MiniFuturesTransportService>(), mapper() };
};

// Each row makes one call and compares the single recorded request, written as method, path and
// query. Ranges asked for without a product still send productId, with an empty value.
TEST_F(WarrantsAndMiniFuturesServicesTest, EveryOperationSendsItsRoute)
{
    struct Row {
        const char* name;
        // Takes the fixture as an argument, so the lambdas capture nothing; the result tells
        // whether a value arrived.
        std::function<bool(WarrantsAndMiniFuturesServicesTest&)> run;
        const char* request;
    };
    const Row rows[] = {
        { "warrant list",
          [](auto& t) { return awaitEvent(t.warrants.loadWarrants(productListQuery())).value.has_value(); },
          "GET /api/Warrants filter.categories[]=1&filter.categories[]=3&filter.contractOption=Call&"
          "filter.pageNumber=0&filter.pageSize=20&filter.productId=2001&filter.strikePriceMin=10" },
        { "one warrant", [](auto& t) { return awaitEvent(t.warrants.loadWarrant("100001")).value.has_value(); },
          "GET /api/Warrant/100001" },
        { "warrant ranges", [](auto& t) { return awaitEvent(t.warrants.loadFilterRanges("2001")).value.has_value(); },
          "GET /api/ExtremeWarrantsFilterValues productId=2001" },
        { "warrant ranges of all",
          [](auto& t) { return awaitEvent(t.warrants.loadFilterRanges(std::nullopt)).value.has_value(); },
          "GET /api/ExtremeWarrantsFilterValues productId=" },
        { "most active", [](auto& t) { return awaitEvent(t.warrants.loadMostActiveWarrants()).value.has_value(); },
          "GET /api/Warrants/MostActive" },
        { "mini-future list",
          [](auto& t) {
              // QJsonObject keeps its keys sorted, so the order written here does not matter:
              // miniFuturesView stands first here and last in the expected request.
              const QJsonObject query { { "miniFuturesView", "true" },
                                        { "filter.pageNumber", "1" },
                                        { "filter.pageSize", "20" } };
              return awaitEvent(t.miniFutures.loadMiniFutures(query)).value.has_value();
          },
          "GET /api/MiniFutures filter.pageNumber=1&filter.pageSize=20&miniFuturesView=true" },
        { "one mini-future",
          [](auto& t) { return awaitEvent(t.miniFutures.loadMiniFuture("200001")).value.has_value(); },
          "GET /api/MiniFutures/200001" },
        { "mini-future ranges",
          [](auto& t) { return awaitEvent(t.miniFutures.loadFilterRanges(std::nullopt)).value.has_value(); },
          "GET /api/ExtremeMiniFutureFilterValues productId=" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.run(*this));
        EXPECT_EQ(describe(onlyRequest()).toStdString(), row.request);
        // onlyRequest expects a single request, so each row has to leave an empty record for the
        // next one.
        clearRequests();
    }
}

// Reads the request line as it went over the wire, where the escaping of the brackets and the
// order of the keys are visible.
TEST_F(WarrantsAndMiniFuturesServicesTest, ListQueryKeysTravelInAscendingOrder)
{
    RawRequestServer raw;
    ASSERT_TRUE(raw.isListening());
    // The warrants service was built before this line, yet its request has to arrive at the raw
    // server. The test therefore relies on the shared transport being looked up when a call is
    // made, not when the service is constructed.
    NetworkTransport::setShared(
        std::make_shared<NetworkTransport>(raw.baseUrl(), std::make_shared<SessionTokenRenewal>()));
    QJsonObject query = productListQuery();
    query.insert("warrantsView", "true");
    ASSERT_TRUE(awaitEvent(warrants.loadWarrants(query)).value);
    ASSERT_EQ(raw.requestLines().size(), 1);
    // The brackets travel as %5B%5D, and the two values of the repeated key keep their array
    // order, 1 before 3.
    EXPECT_EQ(raw.requestLines().first().toStdString(),
              "GET /api/Warrants?filter.categories%5B%5D=1&filter.categories%5B%5D=3&filter.contractOption=Call&"
              "filter.pageNumber=0&filter.pageSize=20&filter.productId=2001&filter.strikePriceMin=10&warrantsView=true "
              "HTTP/1.1");
}

TEST_F(WarrantsAndMiniFuturesServicesTest, ListsAndRecordsDecode)
{
    const StreamEvent<std::vector<WarrantDomainModel>> list = awaitEvent(warrants.loadWarrants(productListQuery()));
    ASSERT_TRUE(list.value) << errorCode(list);
    EXPECT_FALSE(list.value->empty());
    const StreamEvent<std::optional<MiniFutureDomainModel>> one = awaitEvent(miniFutures.loadMiniFuture("200001"));
    ASSERT_TRUE(one.value) << errorCode(one);
    EXPECT_TRUE(one.value->has_value());

    // An object where a list belongs, and below it a list where an object belongs, both end in
    // 901: a reply of the wrong shape is an error and not an empty result.
    answerNext("GET", "/api/Warrants", QJsonObject());
    EXPECT_EQ(errorCode(awaitEvent(warrants.loadWarrants({}))), 901);
    answerNext("GET", "/api/ExtremeMiniFutureFilterValues", QJsonArray());
    EXPECT_EQ(errorCode(awaitEvent(miniFutures.loadFilterRanges("2001"))), 901);
    // Ids that are not plain digits end in 400. Put into the path as it is, "100001/../1" would
    // name a different resource.
    EXPECT_EQ(errorCode(awaitEvent(warrants.loadWarrant("100001/../1"))), 400);
    EXPECT_EQ(errorCode(awaitEvent(miniFutures.loadMiniFuture("x"))), 400);
}

// A saved filter counts when it holds a strike bound, a maturity date or an option side of the
// right family. Top only, categories, traded volume and a product do not make it count; the call
// then succeeds with an empty optional instead of failing.
TEST_F(WarrantsAndMiniFuturesServicesTest, SavedFilterNeedsACriterionThatNarrowsTheList)
{
    struct Row {
        const char* name;
        // The same body is served to the warrant call and to the mini-future call.
        QJsonValue reply;
        bool warrantFilter;
        std::optional<bool> miniFutureFilter; // none: not a mini-future filter at all
        // The product expected in the filter; empty when the filter has to come without one.
        std::optional<QString> productId;
    };
    // A product is taken over only from a whole number: 1234 becomes the text "1234", while the
    // text "1234" and 12.5 are dropped without making the rest of the filter invalid.
    const Row rows[] = {
        { "top only and categories",
          QJsonObject { { "TopOnly", true }, { "Categories", QJsonArray { 1, 2 } } },
          false,
          false,
          {} },
        { "traded volume and product",
          QJsonObject { { "TradedVolumeMin", 1000 }, { "ProductId", 1234 } },
          false,
          false,
          {} },
        { "strike minimum", QJsonObject { { "StrikePriceMin", 5 } }, true, true, {} },
        { "maturity end", QJsonObject { { "MaturityEndDate", 1767225600 } }, true, true, {} },
        // Each family has option sides of its own.
        { "warrant option side", QJsonObject { { "ContractOption", "Put" } }, true, std::nullopt, {} },
        { "mini-future option side", QJsonObject { { "ContractOption", "Long" } }, false, true, {} },
        { "integer product", QJsonObject { { "StrikePriceMax", 9 }, { "ProductId", 1234 } }, true, true,
          QStringLiteral("1234") },
        { "product as text", QJsonObject { { "StrikePriceMax", 9 }, { "ProductId", "1234" } }, true, true, {} },
        { "fractional product", QJsonObject { { "StrikePriceMax", 9 }, { "ProductId", 12.5 } }, true, true, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        answerNext("GET", "/api/UserWarrantsFilter", row.reply);
        const StreamEvent<std::optional<FilterDomainModel>> warrantFilter = awaitEvent(warrants.loadUserFilter("2001"));
        ASSERT_TRUE(warrantFilter.value) << errorCode(warrantFilter);
        // An ASSERT, because the block below dereferences the filter whenever the row expects one.
        ASSERT_EQ(warrantFilter.value->has_value(), row.warrantFilter);
        if (row.warrantFilter) {
            const std::optional<ProductFilterModel>& product = (*warrantFilter.value)->productFilterModel;
            EXPECT_EQ(product.has_value(), row.productId.has_value());
            // The EXPECT above does not stop the test, so both optionals are tested again before
            // they are dereferenced.
            if (product && row.productId) {
                EXPECT_EQ(product->id, *row.productId);
                // The saved filter carries the product's id alone, so the title stays empty.
                EXPECT_TRUE(product->title.isEmpty());
            }
        }

        // Skipped before a reply is queued, so that no unused answer waits for the next row.
        if (!row.miniFutureFilter) {
            continue;
        }
        answerNext("GET", "/api/UserMiniFutureFilter", row.reply);
        const StreamEvent<std::optional<MiniFuturesFilterDomainModel>> miniFilter = awaitEvent(
            miniFutures.loadUserFilter(std::nullopt));
        ASSERT_TRUE(miniFilter.value) << errorCode(miniFilter);
        ASSERT_EQ(miniFilter.value->has_value(), *row.miniFutureFilter);
        if (*row.miniFutureFilter) {
            // Presence is enough here; the id itself is compared in the warrant half of the row.
            EXPECT_EQ((*miniFilter.value)->productFilterModel.has_value(), row.productId.has_value());
        }
    }

    // A list instead of an object is a mapping failure, unlike an object without a narrowing
    // criterion, which gives an empty filter.
    answerNext("GET", "/api/UserWarrantsFilter", QJsonArray { 1 });
    EXPECT_EQ(errorCode(awaitEvent(warrants.loadUserFilter("2001"))), 901);
}

TEST_F(WarrantsAndMiniFuturesServicesTest, TheServiceSavedFilterRoundTrips)
{
    // Without a saved filter the service answers not found, which reaches the caller unchanged.
    EXPECT_EQ(errorCode(awaitEvent(warrants.loadUserFilter("2001"))), 404);
    // Asking for the list with a filter is what makes the local service save it. The option Call
    // and the minimum "10", sent as text, come back below as the call side and the number 10.0.
    ASSERT_TRUE(awaitEvent(warrants.loadWarrants(productListQuery())).value);
    // Removes the refused filter request and the list request, so that the last check sees a
    // single one.
    clearRequests();

    const StreamEvent<std::optional<FilterDomainModel>> saved = awaitEvent(warrants.loadUserFilter("2001"));
    ASSERT_TRUE(saved.value) << errorCode(saved);
    ASSERT_TRUE(saved.value->has_value());
    EXPECT_EQ((*saved.value)->strikeType, K::StrikeType::call);
    EXPECT_EQ((*saved.value)->minPrice, 10.0);
    EXPECT_EQ(describe(onlyRequest()).toStdString(), "GET /api/UserWarrantsFilter productId=2001");
}

} // namespace

namespace {

// A caller may let its service go as soon as it has asked: the reply still reaches it, an empty
// list included, whether or not it named itself as the subscriber, as long as it lives.
TEST_F(WarrantsAndMiniFuturesServicesTest, AReplyReachesALiveCallerAfterItsServiceIsReleased)
{
    // Crosses the two conditions, a list with or without entries and a subscriber with or without
    // a name, since delivery must not depend on either.
    const struct {
        const char* name;
        bool empty;
        bool namedSubscriber;
    } cases[] = {
        { "list, named", false, true },
        { "list, unnamed", false, false },
        { "empty list, named", true, true },
        { "empty list, unnamed", true, false },
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        if (item.empty) {
            answerNext("GET", "/api/Warrants/MostActive", QJsonArray());
        }
        // Declared outside the inner block and held past the wait, so the named subscriber is
        // still alive when the reply comes.
        const auto caller = std::make_shared<int>(0);
        // An optional tells no reply yet from a reply with 0 entries. It is written through a
        // reference after the inner block has ended, so it has to be declared outside it.
        std::optional<std::size_t> delivered;
        {
            // Destroyed at the end of the inner block, before the test starts waiting, so the
            // pending request has to get by without its service.
            WarrantsContentServiceImpl released(std::make_shared<WarrantsTransportService>(), mapper());
            const auto received = [&delivered](const std::vector<WarrantDomainModel>& list) {
                delivered = list.size();
            };
            if (item.namedSubscriber) {
                released.loadMostActiveWarrants().subscribe(caller, received);
            } else {
                released.loadMostActiveWarrants().subscribe(received);
            }
        }
        ASSERT_TRUE(testwait::waitUntil([&] { return delivered.has_value(); }));
        // Holds in both directions: 0 entries for the queued empty list, and at least one for the
        // service's own list.
        EXPECT_EQ(*delivered == 0, item.empty);
    }
}

} // namespace
